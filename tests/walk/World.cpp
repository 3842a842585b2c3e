/*
 * Keeps the walk's fixed set of files on disk, plays the other programs that write them, and
 * remembers what they wrote to each. This lets the checks tell the viewer's changes from theirs.
 * The constructor writes the starting files, and Change, Write and Remove alter them. Every Write
 * records the bytes; for a diagram it also stores the segment arrays as a new version and adds the
 * comment's words to those allowed. CheckFiles, CommentArea and WasWritten then compare the disk
 * with that record, taking the layout from what was last written rather than from the file as it
 * is now.
 */
#include "walk/World.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "diagram_file/DiagramFileEncoder.h"
#include "diagram_file/SyntheticDiagram.h"
#include "platform/system/ScratchFolder.h"
#include "walk/Words.h"

namespace walk {

namespace fs = std::filesystem;

namespace {

// Index of the text file and of the folder in the path table; the diagram files come first.
constexpr int TextIndex = 8;
// These match the order of Names: 7 is one/new.dgr, 8 is one/notes.txt and 9 is the folder two.
constexpr int FolderIndex = 9;
// A diagram file that the folder lacks until another program writes it.
constexpr int AbsentIndex = 7;

std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  // A buffer too short for the field reads as 0, so an empty or truncated file gives a header
  // length and count of zero.
  if (bytes.size() < at + 4) return 0;
  return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
         std::uint32_t(bytes[at + 3]) << 24;
}

// Where the comment area starts: after the header (its length at offset 0) and the three arrays
// (the segment count at offset 4).
std::size_t CommentStartOf(const std::vector<std::uint8_t>& bytes) {
  // Example: header length 64 and 200 segments put the comment at 64 + 3 * 200 = 664.
  return std::size_t(Le32(bytes, 0)) + 3 * std::size_t(std::int32_t(Le32(bytes, 4)));
}

dgr::SegmentArrays ArraysOf(const std::vector<std::uint8_t>& bytes) {
  const std::size_t header = Le32(bytes, 0);
  const std::size_t count = Le32(bytes, 4);
  // Array k is count bytes from header + k * count; with header 64 and count 200 the three span 64
  // to 264, 264 to 464 and 464 to 664.
  const auto slice = [&](std::size_t k) {
    const auto from = bytes.begin() + std::ptrdiff_t(header + k * count);
    return std::vector<std::uint8_t>(from, from + std::ptrdiff_t(count));
  };
  return {slice(0), slice(1), slice(2)};
}

// The whole file in one read; empty when it cannot be read.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  // Opening at the end lets tellg give the buffer size before seeking back to read.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::vector<std::uint8_t> bytes(std::size_t(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  return bytes;
}

// n must be positive.
int Below(std::mt19937_64& random, int n) { return int(random() % std::uint64_t(n)); }

// Words another program writes into comments; unique by seed and position.
std::string TheirWords(std::mt19937_64& random, std::uint32_t serial, bool lineBreaks) {
  static constexpr const char* Prefixes[] = {"w", "W", "\xD1\x89" /* щ */};
  // One to three words, each a random prefix, the serial, "n" and its position; serial 5 with two
  // words could give w5n0 then W5n1.
  const int count = 1 + Below(random, 3);
  std::string text;
  for (int k = 0; k < count; ++k) {
    if (k > 0) text += lineBreaks ? "\n" : " ";
    text += Prefixes[Below(random, 3)] + std::to_string(serial) + "n" + std::to_string(k);
  }
  return text;
}

// A plausible dump with a few unique words of comment, or none.
std::vector<std::uint8_t> NewDiagram(std::uint32_t seed, std::uint32_t wordSerial) {
  std::mt19937_64 random(seed);
  // Counts from none to a few thousand, so that a replacement is often much smaller.
  static constexpr int Counts[] = {0, 1, 3, 17, 64, 200, 256, 256, 700, 700, 1500, 5000};
  static constexpr std::uint32_t HeaderLengths[] = {52, 60, 62, 64, 64, 64, 80};
  dgr::SyntheticDiagramOptions options;
  options.SegmentCount = Counts[Below(random, int(std::size(Counts)))];
  options.HeaderLength = HeaderLengths[Below(random, int(std::size(HeaderLengths)))];
  // Only headers of 62 bytes or more get a site type of 0 to 2; shorter ones keep 0.
  options.SiteType = options.HeaderLength >= 62 ? std::uint8_t(Below(random, 3)) : 0;
  options.SensorNumber = 1 + Below(random, 256);
  options.Seed = random();
  // Two diagrams in three carry a comment, its words separated by line breaks half of the time.
  if (Below(random, 3) > 0) options.Comment = TheirWords(random, wordSerial, Below(random, 2) == 0);
  return dgr::EncodeDiagramFile(dgr::MakeSyntheticDiagram(options));
}

}  // namespace

const std::vector<std::string>& World::Names() {
  static const std::vector<std::string> names{"one/a.dgr", "one/b.dgr", "one/C.DGR", "one/d.dgr", "one/e.dgr",
                                              "two/x.dgr", "two/y.dgr", "one/new.dgr", "one/notes.txt", "two"};
  return names;
}

World::World(const std::string& root, std::uint64_t seed) : root_(root), files_(Names().size()) {
  for (const std::string& name : Names()) paths_.push_back((fs::path(root_) / name).string());
  fs::create_directories(fs::path(root_) / "one");
  fs::create_directories(fs::path(root_) / "two");
  files_[FolderIndex].Type = Kind::Folder;
  files_[FolderIndex].Exists = true;
  files_[TextIndex].Type = Kind::Text;
  Write(TextIndex, {'n', 'o', 't', 'e', 's', ':', ' ', 'n', 'o', 't', ' ', 'a', ' ', 'd', 'i', 'a', 'g', 'r', 'a', 'm'});
  std::mt19937_64 random(seed);
  for (int i = 0; i < TextIndex; ++i) {
    // Index 7 always starts absent, and each other diagram is skipped one time in eight. The word
    // serial is the index, so starting words differ between files.
    if (i == AbsentIndex || Below(random, 8) == 0) continue;
    Write(i, NewDiagram(std::uint32_t(random()), std::uint32_t(i)));
  }
}

std::optional<int> World::IndexOf(const std::string& path) const {
  const auto found = std::find(paths_.begin(), paths_.end(), path);
  if (found == paths_.end()) return std::nullopt;
  return int(found - paths_.begin());
}

void World::Write(int index, std::vector<std::uint8_t> bytes) {
  Known& known = files_[std::size_t(index)];
  const std::string path = Path(index);
  WriteAllBytes(path, bytes);
  // Many writes fall within one tick of the file system's clock: each gets a time of its own,
  // years before any save of the program, so that every change shows in the file's stamp.
  const auto when = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 10) +
                    std::chrono::seconds(++writes_);
  fs::last_write_time(path, when);
  known.Exists = true;
  known.Theirs = std::move(bytes);
  // Text files keep only Theirs. Diagram versions and words are never taken away, so every earlier
  // version and word stays allowed.
  if (known.Type != Kind::Diagram) return;
  known.Versions.push_back(ArraysOf(known.Theirs));
  const std::size_t start = CommentStartOf(known.Theirs);
  for (std::string& word : AreaWords(std::span(known.Theirs).subspan(start))) known.Words.insert(std::move(word));
}

// Theirs, Versions and Words are kept, so a later Recreate adds to them.
void World::Remove(int index) {
  fs::remove(Path(index));
  files_[std::size_t(index)].Exists = false;
}

void World::Change(int index, TheirEdit edit, std::uint32_t seed) {
  Known& known = files_[std::size_t(index)];
  // The folder is never changed.
  if (known.Type == Kind::Folder) return;
  std::mt19937_64 random(seed);
  if (edit == TheirEdit::Delete) {
    if (known.Exists) Remove(index);
    return;
  }
  if (known.Type == Kind::Text) {
    if (edit == TheirEdit::Recreate && known.Exists) Remove(index);
    // A text file written from scratch starts from "notes:". Either way one random lowercase
    // letter is appended, so each change alters the bytes.
    std::vector<std::uint8_t> bytes = known.Exists ? known.Theirs : std::vector<std::uint8_t>{'n', 'o', 't', 'e', 's', ':'};
    bytes.push_back(std::uint8_t('a' + Below(random, 26)));
    Write(index, std::move(bytes));
    return;
  }
  // Recreate deletes before writing, so the file is briefly missing; Replace overwrites in place;
  // any other edit of a missing diagram leaves it missing.
  if (edit == TheirEdit::Recreate || edit == TheirEdit::Replace || !known.Exists) {
    if (edit == TheirEdit::Recreate && known.Exists) Remove(index);
    // The seed serves as both the generator seed and the word serial.
    if (edit == TheirEdit::Recreate || edit == TheirEdit::Replace) Write(index, NewDiagram(seed, seed));
    return;
  }
  // The other program starts from the file as it is now, with the comment the viewer saved.
  std::vector<std::uint8_t> bytes = ReadFile(Path(index));
  const std::size_t header = Le32(bytes, 0);
  // Start is taken from the file as read, so a comment the viewer saved survives Header and Arrays
  // edits.
  const std::size_t start = CommentStartOf(bytes);
  switch (edit) {
    // One to three random bytes at offsets 8 to 51 are overwritten.
    case TheirEdit::Header:
      // The parameter block, and now and then the site type.
      for (int k = 1 + Below(random, 3); k > 0; --k) bytes[std::size_t(8 + Below(random, 44))] = std::uint8_t(random());
      // Byte 61 is set only when the header reaches it, one time in three, to a value of 0 to 2.
      if (header >= 62 && Below(random, 3) == 0) bytes[61] = std::uint8_t(Below(random, 3));
      break;
    case TheirEdit::Arrays:
      // A diagram with no segments has no array bytes; otherwise one to six bytes between header
      // and comment start are overwritten.
      if (start > header)
        for (int k = 1 + Below(random, 6); k > 0; --k)
          bytes[header + std::size_t(Below(random, int(start - header)))] = std::uint8_t(random());
      break;
    case TheirEdit::Comment: {
      // Everything from the comment start on is replaced: three times in four by new words without
      // line breaks, otherwise by nothing.
      bytes.resize(start);
      if (Below(random, 4) > 0) {
        const std::vector<std::uint8_t> text = Cp1251Of(TheirWords(random, seed, false));
        bytes.insert(bytes.end(), text.begin(), text.end());
        // What follows a zero byte is no part of the comment.
        if (Below(random, 8) == 0) bytes.insert(bytes.end(), {0, 'j', 'u', 'n', 'k'});
      }
      break;
    }
    // Any other edit rewrites the same bytes, which still gives the file a new stamp.
    default: break;
  }
  Write(index, std::move(bytes));
}

void World::AllowTyped(int index, const std::vector<std::string>& words) {
  // Words typed while the file was shown join those other programs wrote; the set only grows.
  files_[std::size_t(index)].Words.insert(words.begin(), words.end());
}

bool World::Allowed(int index, const std::string& word) const { return files_[std::size_t(index)].Words.contains(word); }

std::optional<std::vector<std::uint8_t>> World::CommentArea(int index) const {
  const Known& known = files_[std::size_t(index)];
  // Nothing is read for the text file, the folder or a missing diagram.
  if (known.Type != Kind::Diagram || !fs::is_regular_file(Path(index))) return std::nullopt;
  std::vector<std::uint8_t> bytes = ReadFile(Path(index));
  // The layout comes from what was last written, because the program may change only what lies
  // after it; a file shorter than that has no area.
  const std::size_t start = CommentStartOf(known.Theirs);
  if (bytes.size() < start) return std::nullopt;
  return std::vector<std::uint8_t>(bytes.begin() + std::ptrdiff_t(start), bytes.end());
}

bool World::WasWritten(int index, const dgr::SegmentArrays& arrays) const {
  // Every version ever written counts, not only the last, so an older version still on screen
  // passes.
  for (const dgr::SegmentArrays& version : files_[std::size_t(index)].Versions)
    if (version == arrays) return true;
  return false;
}

std::optional<Failure> World::CheckFiles() const {
  for (int i = 0; i < Count(); ++i) {
    const Known& known = files_[std::size_t(i)];
    const std::string& name = Names()[std::size_t(i)];
    const std::string path = Path(i);
    // The folder must remain a directory; its entries are checked by the scan below.
    if (known.Type == Kind::Folder) {
      if (!fs::is_directory(path)) return Failure{"files", name + " is no longer a folder"};
      continue;
    }
    // Existence must match what other programs last did to the file.
    if (fs::is_regular_file(path) != known.Exists)
      return Failure{"files", name + (known.Exists ? " is gone, though no other program deleted it"
                                                   : " exists, though no other program wrote it")};
    if (!known.Exists) continue;
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    if (known.Type == Kind::Text) {
      if (bytes != known.Theirs) return Failure{"bytes", name + " (not a diagram) was changed"};
      continue;
    }
    // Bytes before the comment area, by the layout last written, must match exactly. After it, any
    // number of allowed words may appear in any order, and an empty area passes.
    const std::size_t start = CommentStartOf(known.Theirs);
    if (bytes.size() < start)
      return Failure{"bytes", name + " is " + std::to_string(bytes.size()) + " bytes, shorter than its header and arrays (" +
                                  std::to_string(start) + ")"};
    for (std::size_t k = 0; k < start; ++k)
      if (bytes[k] != known.Theirs[k])
        return Failure{"bytes", name + ": byte " + std::to_string(k) + " (before the comment area at " +
                                    std::to_string(start) + ") is " + std::to_string(bytes[k]) +
                                    ", the other program wrote " + std::to_string(known.Theirs[k])};
    for (const std::string& word : AreaWords(std::span(bytes).subspan(start)))
      if (!known.Words.contains(word))
        return Failure{"comment words", name + "'s comment holds \"" + word +
                                            "\", which was neither typed while it was shown nor written into it"};
  }
  // Every entry in the root, one and two must be in the path table. Only the root's entries one
  // and two are let through by name, and two is in the table anyway.
  for (const char* folder : {"", "one", "two"}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(root_) / folder)) {
      const std::string path = entry.path().string();
      const std::optional<int> index = IndexOf(path);
      if (!index && std::string(folder).empty() && (entry.path().filename() == "one" || entry.path().filename() == "two"))
        continue;
      if (!index) return Failure{"files", "a file nobody wrote appeared: " + path};
    }
  }
  // The first broken rule was returned above; reaching here means every file passed.
  return std::nullopt;
}

}  // namespace walk

#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "diagram_file/SegmentArrays.h"
#include "walk/Action.h"

namespace walk {

// A rule the walk found broken: its name, and what was seen.
struct Failure {
  std::string Check;
  std::string Detail;
};

// The walk's two folders and what the test knows of every path in them, as the other programs
// that write the files know it: the bytes last written, every version of the arrays, and the
// words that may stand in each comment (those written into it and those typed for it).
class World {
public:
  // Makes the folders under root, with first files drawn from seed.
  World(const std::string& root, std::uint64_t seed);

  // The path table, relative to the root: diagram files of two folders, one of them absent at
  // first, a text file and a folder.
  static const std::vector<std::string>& Names();
  int Count() const { return int(files_.size()); }
  const std::string& Path(int index) const { return paths_[std::size_t(index)]; }
  std::optional<int> IndexOf(const std::string& path) const;

  // Another program changes the file, as an editor or a logger would: in place, or by deleting
  // and writing it anew. Each write gets a modification time of its own.
  void Change(int index, TheirEdit edit, std::uint32_t seed);

  // Words typed into the comment while the file was shown may stand in its comment from now on.
  void AllowTyped(int index, const std::vector<std::string>& words);
  bool Allowed(int index, const std::string& word) const;

  // The file's comment area on disk, after the header and arrays the other program wrote;
  // nothing when the file is missing, not a diagram, or too short.
  std::optional<std::vector<std::uint8_t>> CommentArea(int index) const;

  // Whether the other program ever wrote these arrays into the file.
  bool WasWritten(int index, const dgr::SegmentArrays& arrays) const;

  // Every file is there or absent as the other programs left it, with their bytes outside its
  // comment area, no other file has appeared, and each comment holds only allowed words.
  std::optional<Failure> CheckFiles() const;

private:
  enum class Kind { Diagram, Text, Folder };
  struct Known {
    Kind Type = Kind::Diagram;
    bool Exists = false;
    std::vector<std::uint8_t> Theirs;
    std::vector<dgr::SegmentArrays> Versions;
    std::set<std::string> Words;
  };

  void Write(int index, std::vector<std::uint8_t> bytes);
  void Remove(int index);

  std::string root_;
  std::vector<std::string> paths_;
  std::vector<Known> files_;
  int writes_ = 0;
};

}  // namespace walk

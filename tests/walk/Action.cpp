/*
 * Draws random user and outside actions for the walk, weighted by a fixed table, and fills in each
 * kind's fields from the current window context. It also turns actions into text in two ways. One
 * is a readable line with path names, for people. The other is a line of ten space-separated
 * fields that Deserialize reads back. Text fields travel as hex words that start with "x", so any
 * bytes, spaces and line breaks included, stay one stream word. Names and the small tables in
 * Describe are indexed by enum values, so their order follows the enums in the header.
 */
#include "walk/Action.h"

#include <array>
#include <sstream>

namespace walk {

namespace {

// One row of the draw: an action kind and its share of the table's total.
struct Weighted {
  Act Kind;
  int Weight;
};

// How often each action comes, out of the sum: pointer moves and typing most, closing the
// program least.
constexpr std::array<Weighted, 30> Weights{{
    {Act::OpenDialog, 5}, {Act::Drop, 3},        {Act::PrevButton, 3},   {Act::NextButton, 4},
    {Act::StepKey, 4},    {Act::Type, 12},       {Act::EraseWord, 2},    {Act::SaveButton, 3},
    {Act::SaveKey, 3},    {Act::AlwaysSaveBox, 4}, {Act::PageButton, 4}, {Act::CloseComment, 2},
    {Act::EditKey, 1},    {Act::ZoomList, 3},    {Act::ZoomKey, 3},      {Act::CtrlWheel, 2},
    {Act::Wheel, 2},      {Act::ScrollBar, 3},   {Act::HomeEndKey, 2},   {Act::Hover, 14},
    {Act::Leave, 3},      {Act::Press, 3},       {Act::Release, 3},      {Act::RefButton, 3},
    {Act::ReloadKey, 2},  {Act::SiteMode, 1},    {Act::CurveKey, 1},     {Act::TheirChange, 7},
    {Act::Wait, 2},       {Act::Close, 1},
}};

// Indexed by Act, so its thirty entries follow the enum's order; several kinds share a name and
// Describe adds the detail that tells them apart.
constexpr const char* Names[] = {
    "open",  "drop",   "<<",     ">>",     "key",        "type",       "erase last word", "СОХРАНИТЬ",
    "Ctrl+S", "box",   "page button", "close comment window", "F2", "zoom list", "zoom key", "Ctrl+wheel",
    "wheel", "scroll bar", "key", "pointer to", "pointer leaves", "press", "release", "reference",
    "F5",    "site mode", "curve key", "other program", "wait", "close and start again",
};

// Indexed by a StepKey action's Value, 0 to 3, in the same order in which Perform picks the keys.
constexpr const char* StepKeys[] = {"Left", "Right", "Page Up", "Page Down"};
// Indexed by a ZoomList action's Value, 0 to 3, for Describe.
constexpr const char* ZoomItems[] = {"х1", "х2", "х4", "всё"};

// A value in [0, n) taken as the generator's 64 bits modulo n, so n 4 gives 0 to 3; n must be
// positive.
int Below(std::mt19937_64& random, int n) { return int(random() % std::uint64_t(n)); }
// True when a draw of 0 to 99 falls below percent: Chance(random, 20) holds for the draws 0 to 19.
bool Chance(std::mt19937_64& random, int percent) { return Below(random, 100) < percent; }

// A word nobody else typed or wrote: Latin, or with a Cyrillic first letter.
std::string TypedWord(std::mt19937_64& random, std::uint32_t serial) {
  // The prefix is drawn; the serial alone makes the word unique.
  static constexpr const char* Prefixes[] = {"t", "T", "\xD0\xB6" /* ж */, "\xD0\x96" /* Ж */};
  return Prefixes[Below(random, 4)] + std::to_string(serial);
}

// Text for one action: a break, then a word from serial, and sometimes a second word from serial +
// 1 with an "x" after it, a character outside Windows-1251, and a trailing break. Each action gets
// its own serials from the runner, so words never repeat in a walk.
std::string TypedText(std::mt19937_64& random, std::uint32_t serial) {
  static constexpr const char* Breaks[] = {" ", "  ", "\n", "\r\n"};
  std::string text = Breaks[Below(random, 4)] + TypedWord(random, serial);
  if (Chance(random, 20)) text += std::string(Breaks[Below(random, 4)]) + TypedWord(random, serial + 1) + "x";
  // A character Windows-1251 cannot hold, as a word of its own: the editor refuses it.
  if (Chance(random, 10)) text += " \xE4\xB8\xAD";
  if (Chance(random, 15)) text += Breaks[Below(random, 4)];
  return text;
}

// Wraps text in double quotes and writes line breaks as \n and \r, so that Describe stays on one
// line; every other character, quotes included, passes as it is.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '\n')
      quoted += "\\n";
    else if (c == '\r')
      quoted += "\\r";
    else
      quoted += c;
  }
  return quoted + "\"";
}

// A path name from the table; an index outside it, such as the -1 of a cancelled dialog, reads as
// "(cancel)".
std::string NameOf(int file, const std::vector<std::string>& names) {
  if (file < 0 || file >= int(names.size())) return "(cancel)";
  return names[std::size_t(file)];
}

}  // namespace

// Two lowercase hex digits per byte after the "x": "ab" gives "x6162". Empty text gives "x", which
// is still one word for the stream in Deserialize.
std::string HexOf(const std::string& text) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex = "x";
  for (const char c : text) {
    hex += Digits[static_cast<unsigned char>(c) >> 4];
    hex += Digits[static_cast<unsigned char>(c) & 15];
  }
  return hex;
}

// Reverses HexOf: it skips the leading character and reads each following pair of digits as one
// byte; a last lone digit is dropped, so "x616" gives "a".
std::string TextOfHex(const std::string& hex) {
  std::string text;
  for (std::size_t i = 1; i + 1 < hex.size(); i += 2) text += char(std::stoi(hex.substr(i, 2), nullptr, 16));
  return text;
}

// Picks the kind by walking the cumulative weights, 105 in all: a pick of 7 passes OpenDialog's 5,
// leaving 2, which falls within Drop's 3. Answers and meddling are drawn for every kind; the other
// fields are drawn only where the kind uses them.
Action RandomAction(std::mt19937_64& random, const ActionContext& context) {
  int total = 0;
  for (const Weighted& w : Weights) total += w.Weight;
  int pick = Below(random, total);
  Action a;
  for (const Weighted& w : Weights) {
    if (pick < w.Weight) {
      a.Kind = w.Kind;
      break;
    }
    pick -= w.Weight;
  }
  // Drawn for every action; they matter only if the action asks a question.
  a.FirstYes = Chance(random, 50);
  a.LaterYes = Chance(random, 50);
  // About one action in twenty meddles; 1 + Below(Count - 1) gives 1 to 6, so it is never None or
  // Count.
  if (Chance(random, 5)) a.Meddling = Meddle(1 + Below(random, int(Meddle::Count) - 1));
  // In about 8 of 100 dialogs the chosen file is -1, a cancel.
  const auto anyFile = [&] { return Chance(random, 8) ? -1 : Below(random, context.PathCount); };
  const auto plotPoint = [&] {
    // Mostly over the plot, now and then just beside it.
    a.X = Below(random, context.PlotWidth + 40) - 20;
    // With the default height 300, Y is 20 to 279 over the plot, or -70 to -11 above it; max keeps
    // Below's bound positive for plots under 41 pixels high.
    a.Y = Chance(random, 90) ? 20 + Below(random, std::max(context.PlotHeight - 40, 1)) : Below(random, 60) - 70;
  };
  switch (a.Kind) {
    case Act::OpenDialog:
    case Act::RefButton:
      a.File = anyFile();
      a.Value = Below(random, 2);
      break;
    case Act::Drop:
      // A drop always names a real file, unlike the dialogs; Seed holds the second file plus one,
      // so 0 means none.
      a.File = Below(random, context.PathCount);
      a.Value = Below(random, 2);
      // A second file dropped with it, which is passed over when the first is a diagram.
      a.Seed = std::uint32_t(Chance(random, 30) ? 1 + Below(random, context.PathCount) : 0);
      break;
    case Act::StepKey: a.Value = Below(random, 4); break;
    case Act::Type: a.Text = TypedText(random, context.Serial); break;
    case Act::ZoomList: a.Value = Below(random, 4); break;
    case Act::ZoomKey: a.Value = Chance(random, 50) ? 1 : -1; break;
    case Act::CtrlWheel:
    case Act::Wheel:
      plotPoint();
      // Value is 1 or 2 notches, either way.
      a.Value = (Chance(random, 50) ? 1 : -1) * (1 + Below(random, 2));
      break;
    // 0 to 1000, read as per mille of the bar's range.
    case Act::ScrollBar: a.Value = Below(random, 1001); break;
    case Act::HomeEndKey:
    case Act::SiteMode: a.Value = Below(random, 2); break;
    case Act::Hover: plotPoint(); break;
    case Act::CurveKey: a.Value = Below(random, 3); break;
    case Act::TheirChange:
      a.File = Below(random, context.PathCount);
      a.Value = Below(random, int(TheirEdit::Count));
      // The full 32-bit draw seeds what the other program writes.
      a.Seed = std::uint32_t(random());
      break;
    // 0 to 1499 ms.
    case Act::Wait: a.Value = Below(random, 1500); break;
    case Act::Close: a.File = anyFile(); break;
    default: break;
  }
  return a;
}

// Starts from the kind's name and adds the fields that kind uses. A Drop's Seed k names file k -
// 1, and Meddles and Edits are indexed by the Meddle and TheirEdit values.
std::string Describe(const Action& a, const std::vector<std::string>& names) {
  std::ostringstream out;
  out << Names[std::size_t(a.Kind)];
  switch (a.Kind) {
    case Act::OpenDialog:
      out << (a.Value == 1 ? " (Ctrl+O)" : " (folder button)") << ", dialog: " << NameOf(a.File, names);
      break;
    case Act::RefButton:
      out << (a.Value == 1 ? " (Ctrl+R)" : " (button)") << ", dialog if asked: " << NameOf(a.File, names);
      break;
    case Act::Drop:
      out << " on the " << (a.Value == 1 ? "comment" : "diagram") << " window: " << NameOf(a.File, names);
      if (a.Seed > 0) out << ", " << NameOf(int(a.Seed) - 1, names);
      break;
    case Act::StepKey: out << " " << StepKeys[a.Value]; break;
    case Act::Type: out << " " << Quoted(a.Text); break;
    case Act::ZoomList: out << " " << ZoomItems[a.Value]; break;
    case Act::ZoomKey: out << (a.Value > 0 ? " +" : " -"); break;
    case Act::CtrlWheel:
    case Act::Wheel: out << " " << a.Value << " at (" << a.X << ", " << a.Y << ")"; break;
    case Act::ScrollBar: out << " to " << a.Value << "/1000"; break;
    case Act::HomeEndKey: out << (a.Value == 0 ? " Home" : " End"); break;
    case Act::Hover: out << " (" << a.X << ", " << a.Y << ")"; break;
    case Act::SiteMode: out << (a.Value == 0 ? " АЗС" : " НБ"); break;
    case Act::CurveKey: out << " " << a.Value + 1; break;
    case Act::TheirChange: {
      static constexpr const char* Edits[] = {"changes the header of", "changes the arrays of",
                                              "rewrites the comment of", "replaces", "touches",
                                              "deletes", "deletes and recreates"};
      out << " " << Edits[a.Value] << " " << NameOf(a.File, names) << " (" << a.Seed << "), 1.1 s pass";
      break;
    }
    case Act::Wait: out << " " << a.Value << " ms"; break;
    case Act::Close: out << ", argument: " << (a.File < 0 ? "none" : NameOf(a.File, names)); break;
    default: break;
  }
  if (a.Meddling != Meddle::None) {
    static constexpr const char* Meddles[] = {"", ">>", "typing", "F5", "closing", "a drop", "СОХРАНИТЬ"};
    out << "; tries " << Meddles[std::size_t(a.Meddling)] << " while a question or dialog is open";
  }
  return out.str();
}

// Ten space-separated fields in a fixed order that Deserialize reads back in the same order. The
// text goes as a hex word, so it can hold spaces and line breaks.
std::string Serialize(const Action& a) {
  std::ostringstream out;
  out << int(a.Kind) << ' ' << a.File << ' ' << a.X << ' ' << a.Y << ' ' << a.Value << ' ' << a.Seed << ' '
      << HexOf(a.Text) << ' ' << a.FirstYes << ' ' << a.LaterYes << ' ' << int(a.Meddling);
  return out.str();
}

// Returns nothing when any of the ten fields is missing or is not a number; the bools are read as
// the 0 or 1 that Serialize writes.
std::optional<Action> Deserialize(const std::string& line) {
  std::istringstream in(line);
  Action a;
  int kind = 0, meddle = 0;
  std::string text;
  if (!(in >> kind >> a.File >> a.X >> a.Y >> a.Value >> a.Seed >> text >> a.FirstYes >> a.LaterYes >> meddle))
    return std::nullopt;
  a.Kind = Act(kind);
  a.Text = TextOfHex(text);
  a.Meddling = Meddle(meddle);
  return a;
}

}  // namespace walk

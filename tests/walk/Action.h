#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace walk {

// What happens in one step of the walk: something the user does in either window, something
// another program does to a file, or time passing.
enum class Act : std::uint8_t {
  OpenDialog,        // the folder button (or Ctrl+O when Value is 1), choosing File in the dialog
  Drop,              // files dropped on the diagram window (on the comment window when Value is 1)
  PrevButton,
  NextButton,
  StepKey,           // Left, Right, Page Up, Page Down (Value 0 to 3)
  Type,              // Text typed at the end of the comment
  EraseWord,         // the comment's last word deleted
  SaveButton,        // СОХРАНИТЬ
  SaveKey,           // Ctrl+S in the comment window
  AlwaysSaveBox,     // "Всегда сохранять изменения" ticked or unticked
  PageButton,        // the comment window shown or hidden by the page button
  CloseComment,      // the comment window's close button
  EditKey,           // F2
  ZoomList,          // zoom item Value chosen in the list
  ZoomKey,           // + (Value 1) or - (Value -1)
  CtrlWheel,         // Ctrl + wheel by Value notches at (X, Y) of the plot
  Wheel,             // the wheel by Value notches at (X, Y) of the plot
  ScrollBar,         // the pan scroll bar dragged to Value per mille of its range
  HomeEndKey,        // Home (Value 0) or End (Value 1)
  Hover,             // the pointer moves to (X, Y) of the plot (outside it for some)
  Leave,             // the pointer leaves the diagram window
  Press,             // the left button pressed where the pointer is
  Release,           // and released
  RefButton,         // the reference button (or Ctrl+R when Value is 1), choosing File in the dialog
  ReloadKey,         // F5
  SiteMode,          // АЗС (Value 0) or НБ (Value 1)
  CurveKey,          // 1, 2 or 3: a curve hidden or shown
  TheirChange,       // another program changes File (Value: a TheirEdit), then a second passes
  Wait,              // Value ms pass
  Close,             // the program is closed and started again, with File (-1: none) as argument
};

// What another program does to a file.
enum class TheirEdit : std::uint8_t { Header, Arrays, Comment, Replace, Touch, Delete, Recreate, Count };

// User input tried while a question or dialog of the action is open: it must do nothing.
enum class Meddle : std::uint8_t { None, NextButton, Type, ReloadKey, Close, Drop, SaveButton, Count };

struct Action {
  Act Kind = Act::Wait;
  int File = -1;  // index into the walk's path table; -1: none, or the dialog cancelled
  int X = 0;      // in the plot's coordinates (the pointer-catching layer over the plot)
  int Y = 0;
  int Value = 0;
  std::uint32_t Seed = 0;    // what another program writes
  std::string Text;          // typed text
  bool FirstYes = true;      // the answer to the first question the action asks
  bool LaterYes = true;      // and to any further one
  Meddle Meddling = Meddle::None;
};

// What the generator needs to know of the windows to make plausible actions.
struct ActionContext {
  int PlotWidth = 700;
  int PlotHeight = 300;
  int PathCount = 0;
  std::uint32_t Serial = 0;  // makes typed words unique
};

Action RandomAction(std::mt19937_64& random, const ActionContext& context);

// One line for people, with the path names of the table.
std::string Describe(const Action& action, const std::vector<std::string>& names);

// Any text as one word of hex digits after an "x", and back.
std::string HexOf(const std::string& text);
std::string TextOfHex(const std::string& hex);

// One line of text and back, for passing actions between processes.
std::string Serialize(const Action& action);
std::optional<Action> Deserialize(const std::string& line);

}  // namespace walk

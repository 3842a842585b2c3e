#include <sstream>
#include <string>

#include "platform/fltk/FltkFixture.h"
#include "platform/fltk/RunTool.h"

using platform::forms::IDNO;
using platform::forms::IDYES;
using platform::forms::MB_ICONQUESTION;
using platform::forms::MB_YESNO;
using platform::forms::MessageBoxA;
using platform::graphics::BlueOf;
using platform::graphics::GreenOf;
using platform::graphics::RedOf;
using platform::graphics::TColor;

namespace {

struct AnswerCase {
  const char* name;
  int buttonOffset;  // from the box's centre to the centre of the button clicked
  int expected;
};

class MessageBoxTest : public FltkTest, public testing::WithParamInterface<AnswerCase> {
protected:
  // Clicks beside the centre of the only dgrview window (the box), on its button row.
  static void ClickButton(void* data) {
    const int offset = *static_cast<int*>(data);
    std::string ids;
    try {
      ids = RunTool({"xdotool", "search", "--onlyvisible", "--class", "dgrview"});
    } catch (const std::runtime_error&) {
      Fl::repeat_timeout(0.05, ClickButton, data);
      return;
    }
    std::istringstream geometry(RunTool({"xdotool", "getwindowgeometry", "--shell", ids.substr(0, ids.find('\n'))}));
    int x = 0, y = 0, w = 0, h = 0;
    for (std::string line; std::getline(geometry, line);) {
      const auto value = line.substr(line.find('=') + 1);
      if (line.starts_with("X=")) x = std::stoi(value);
      if (line.starts_with("Y=")) y = std::stoi(value);
      if (line.starts_with("WIDTH=")) w = std::stoi(value);
      if (line.starts_with("HEIGHT=")) h = std::stoi(value);
    }
    RunTool({"xdotool", "mousemove", std::to_string(x + w / 2 + offset), std::to_string(y + h - 24), "click", "1"});
  }
};

TEST_P(MessageBoxTest, YesNoQuestionAnswersWithTheButtonClicked) {
  int offset = GetParam().buttonOffset;
  Fl::add_timeout(0.1, ClickButton, &offset);
  const int answer = MessageBoxA(nullptr, "Коментарий изменён\nно не сохранён.\nСохранить?", "", MB_YESNO | MB_ICONQUESTION);
  Fl::remove_timeout(ClickButton, &offset);
  EXPECT_EQ(answer, GetParam().expected);
}

// The rows of the box's text column (right of the icon, above the buttons) that hold dark
// pixels, grouped into lines of text.
struct TextLines {
  int lines = -1;
  static void Count(void* data) {
    auto& self = *static_cast<TextLines*>(data);
    std::string ids;
    try {
      ids = RunTool({"xdotool", "search", "--onlyvisible", "--class", "dgrview"});
    } catch (const std::runtime_error&) {
      Fl::repeat_timeout(0.05, Count, data);
      return;
    }
    std::istringstream geometry(RunTool({"xdotool", "getwindowgeometry", "--shell", ids.substr(0, ids.find('\n'))}));
    int x = 0, y = 0, w = 0, h = 0;
    for (std::string line; std::getline(geometry, line);) {
      const auto value = line.substr(line.find('=') + 1);
      if (line.starts_with("X=")) x = std::stoi(value);
      if (line.starts_with("Y=")) y = std::stoi(value);
      if (line.starts_with("WIDTH=")) w = std::stoi(value);
      if (line.starts_with("HEIGHT=")) h = std::stoi(value);
    }
    // Margin 12, icon 32: the text starts 56 in; the buttons take the bottom 12 + 23 + 12.
    const int left = 56, bottom = h - 47;
    const TBitmap shot = CaptureScreen(x + left, y, w - left, bottom);
    // Accents stand up to 2 blank rows above their letters; lines are 4 or more apart.
    constexpr int LineGap = 3;
    self.lines = 0;
    int blankRows = LineGap;
    for (int row = 0; row < shot.Height(); ++row) {
      bool dark = false;
      for (int column = 0; column < shot.Width(); ++column) {
        const TColor pixel = shot.Pixel(column, row);
        dark = dark || (RedOf(pixel) + GreenOf(pixel) + BlueOf(pixel) < 3 * 100);
      }
      if (dark && blankRows >= LineGap) ++self.lines;
      blankRows = dark ? 0 : blankRows + 1;
    }
    RunTool({"xdotool", "mousemove", std::to_string(x + w / 2 + 40), std::to_string(y + h - 24), "click", "1"});
  }
};

TEST_F(FltkTest, TheSaveQuestionStandsOnItsThreeLines) {
  TextLines text;
  Fl::add_timeout(0.1, TextLines::Count, &text);
  MessageBoxA(nullptr, "Коментарий изменён\nно не сохранён.\nСохранить?", "", MB_YESNO | MB_ICONQUESTION);
  Fl::remove_timeout(TextLines::Count, &text);
  EXPECT_EQ(text.lines, 3);
}

// Buttons 75 wide, 6 apart, centred: "Да" left of the centre, "Нет" right of it.
INSTANTIATE_TEST_SUITE_P(Answers, MessageBoxTest,
                         testing::Values(AnswerCase{"yes", -40, IDYES}, AnswerCase{"no", 40, IDNO}),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

}

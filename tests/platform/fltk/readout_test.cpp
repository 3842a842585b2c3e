#include <algorithm>
#include <string>
#include <vector>

#include "platform/fltk/FltkFixture.h"
#include "platform/forms/ControlDefinition.h"

using platform::forms::Place;
using platform::forms::SetFont;
using platform::forms::TAlignment;
using platform::forms::TForm;
using platform::forms::TStaticText;
using enum platform::forms::TAlignment;
using enum platform::forms::TFormBorderStyle;
using enum platform::forms::TStaticBorderStyle;
using platform::graphics::clInfoBk;

namespace {

struct ReadoutCase {
  const char* name;
  TAlignment alignment;
  int width;
  const char* text;
};

// Read-outs as the diagram window has them: sunken, on the tooltip colour, bold 13 px, 17 high,
// with texts too wide for their fields at that size, one too wide even at small sizes.
const std::vector<ReadoutCase> Cases{
    {"right", taRightJustify, 73, "-12345.678"},
    {"left", taLeftJustify, 73, "65535/65535"},
    {"centre", taCenter, 73, "0.123456789"},
    {"right_narrow", taRightJustify, 51, "1048575 / 1048575"},
    {"far_too_wide", taRightJustify, 45, "WWWWWWWWWWWWWWWW"},
};

class ReadoutForm : public TForm {
public:
  ReadoutForm() {
    SetBorderStyle(bsSingle);
    SetLeft(100);
    SetTop(80);
    SetClientWidth(200);
    SetClientHeight(30 * int(Cases.size()) + 10);
    for (std::size_t i = 0; i < Cases.size(); ++i) {
      auto* field = Place<TStaticText>(this, this, Cases[i].name, 10, 10 + 30 * int(i), Cases[i].width, 17);
      field->SetAlignment(Cases[i].alignment);
      field->SetBorderStyle(sbsSunken);
      field->SetColor(clInfoBk);
      SetFont(field, 13, true);
      field->SetCaption(Cases[i].text);
      fields.push_back(field);
    }
    SetVisible(true);
  }
  std::vector<TStaticText*> fields;
};

ReadoutForm* readoutForm = nullptr;

class ReadoutTest : public FltkTest {
protected:
  void SetUp() override {
    Application->CreateForm(readoutForm);
    Settle();
  }
};

// A read-out drawn smaller to fit keeps a column of its colour clear inside the border on
// either side, so the text touches neither edge and no digit is cut.
TEST_F(ReadoutTest, ShrunkTextKeepsAPixelClearOfEitherBorder) {
  for (const TStaticText* field : readoutForm->fields) {
    const TBitmap shot = CaptureScreen(readoutForm->Left() + readoutForm->Frame().Left + field->Left(),
                                       readoutForm->Top() + readoutForm->Frame().Top + field->Top(), field->Width(),
                                       field->Height());
    // Inside the one-pixel sunken edge.
    const int left = 1, right = field->Width() - 2, top = 1, bottom = field->Height() - 2;
    int inkLeft = right + 1, inkRight = left - 1;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x)
        if (shot.Pixel(x, y) != clInfoBk) {
          inkLeft = std::min(inkLeft, x);
          inkRight = std::max(inkRight, x);
        }
    ASSERT_LE(inkLeft, inkRight) << field->Name() << ": the text is drawn";
    EXPECT_GE(inkLeft, left + 1) << field->Name() << " touches the left border";
    EXPECT_LE(inkRight, right - 1) << field->Name() << " touches the right border";
  }
}

}  // namespace

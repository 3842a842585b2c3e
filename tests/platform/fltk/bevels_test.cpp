/*
 * Draws every bevel shape of Cases on one form, once lowered and once raised. It captures the
 * form's client area from the screen and compares chosen pixels with the tones each style should
 * give. BevelForm lays the cases out in columns and the styles in rows through CaseLeft and
 * RowTop. The test turns each probe's offset into a pixel of the shot with the same two functions,
 * so layout and check agree.
 */
#include <iterator>
#include <vector>

#include "platform/fltk/FltkFixture.h"

using platform::forms::TBevel;
using platform::forms::TBevelShape;
using platform::forms::TBevelStyle;
using platform::forms::TForm;
using enum platform::forms::TBevelShape;
using enum platform::forms::TBevelStyle;
using enum platform::forms::TFormBorderStyle;
using platform::graphics::TColor;
using platform::graphics::TPoint;
using platform::graphics::clBtnFace;
using platform::graphics::clBtnHighlight;
using platform::graphics::clBtnShadow;

namespace {

// Every bevel gets the same size, so a negative probe offset means the same pixel for every shape.
constexpr int BevelWidth = 24;
constexpr int BevelHeight = 16;

struct Probe {
  int x, y;  // from the bevel's top-left corner; negative from its right or bottom edge
  TColor lowered;
  TColor raised;
};

struct BevelCase {
  TBevelShape shape;
  const char* name;
  std::vector<Probe> probes;
};

constexpr TColor Face = clBtnFace;
constexpr TColor Shadow = clBtnShadow;
constexpr TColor Light = clBtnHighlight;

// Each shape in both styles: where its edge lies, in which tones, and that the rest shows the
// form's face. Raised swaps the tones of lowered.
const BevelCase Cases[] = {
    {bsBox, "box", {{0, 0, Shadow, Light}, {-1, -1, Light, Shadow}, {-1, 0, Light, Shadow}, {1, 1, Face, Face}}},
    {bsFrame, "frame", {{0, 0, Shadow, Light}, {1, 1, Light, Shadow}, {-2, -2, Shadow, Light}, {-1, -1, Light, Shadow}, {2, 2, Face, Face}}},
    {bsLeftLine, "left line", {{0, 5, Shadow, Light}, {1, 5, Light, Shadow}, {2, 5, Face, Face}, {-1, 5, Face, Face}}},
    {bsRightLine, "right line", {{-2, 5, Shadow, Light}, {-1, 5, Light, Shadow}, {-3, 5, Face, Face}, {0, 5, Face, Face}}},
    {bsTopLine, "top line", {{5, 0, Shadow, Light}, {5, 1, Light, Shadow}, {5, 2, Face, Face}, {5, -1, Face, Face}}},
    {bsBottomLine, "bottom line", {{5, -2, Shadow, Light}, {5, -1, Light, Shadow}, {5, -3, Face, Face}, {5, 0, Face, Face}}},
};
constexpr int CaseCount = int(std::size(Cases));

// A fixed form with every case twice: lowered in the first row, raised in the second.
class BevelForm : public TForm {
public:
  BevelForm() {
    SetBorderStyle(bsSingle);
    SetLeft(120);
    SetTop(90);
    // A 10-pixel margin, then a column of BevelWidth plus 8 for each case: six cases give 10 + 6 *
    // 32 = 202 wide, and two rows give 10 + 2 * 24 = 58 high.
    SetClientWidth(10 + CaseCount * (BevelWidth + 8));
    SetClientHeight(10 + 2 * (BevelHeight + 8));
    SetCaption("Bevels");
    // Row 0 holds the lowered bevels and row 1 the raised ones, in the order of Cases, which the
    // test relies on when it picks the expected tone.
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < CaseCount; ++i) {
        auto* bevel = new TBevel(this);
        bevel->SetParent(this);
        bevel->SetBounds(CaseLeft(i), RowTop(row), BevelWidth, BevelHeight);
        bevel->SetShape(Cases[i].shape);
        bevel->SetStyle(row == 0 ? bsLowered : bsRaised);
      }
    SetVisible(true);
  }
  // The 8-pixel gap between bevels keeps one bevel's edge from landing on a probe of its
  // neighbour.
  static int CaseLeft(int i) { return 10 + i * (BevelWidth + 8); }
  static int RowTop(int row) { return 10 + row * (BevelHeight + 8); }
};

BevelForm* bevelForm = nullptr;

// The form is left time to appear and paint before the screen is read.
TEST_F(FltkTest, BevelsDrawTheirEdgeInTheClassicTonesOverTheFormsFace) {
  Application->CreateForm(bevelForm);
  Settle(300);
  // The client area's top-left on the screen is the form's place plus its frame offsets.
  const TPoint origin{bevelForm->Left() + bevelForm->Frame().Left, bevelForm->Top() + bevelForm->Frame().Top};
  const TBitmap shot = CaptureScreen(origin.X, origin.Y, bevelForm->ClientWidth(), bevelForm->ClientHeight());
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < CaseCount; ++i)
      for (const Probe& probe : Cases[i].probes) {
        // A negative offset counts from the far edge: on a 24-wide bevel x = -1 is column 23 and x
        // = -2 is column 22.
        const int x = BevelForm::CaseLeft(i) + (probe.x < 0 ? BevelWidth + probe.x : probe.x);
        const int y = BevelForm::RowTop(row) + (probe.y < 0 ? BevelHeight + probe.y : probe.y);
        // Each failure names the shape, the style and the probe as written in Cases, not the
        // computed pixel.
        EXPECT_EQ(shot.Pixel(x, y), row == 0 ? probe.lowered : probe.raised)
            << Cases[i].name << (row == 0 ? " lowered" : " raised") << " at " << probe.x << "," << probe.y;
      }
}

}  // namespace

/*
 * Runs forms on a live X display through FLTK and compares captured screen pixels with what the
 * model says should show. Each test creates a PlotForm: a bevelled panel holding three stacked
 * TImage layers, plus a sunken static text and a flat toggle speed button. Pointer input comes
 * from xdotool. ExpectPanelShowsItsLayers is the shared check: it recomputes every pixel of the
 * panel's client area from the layers' PixelShown answers. The layer tests therefore only set
 * pictures, bounds and visibility, then call it. Other tests read the X window's geometry and
 * legacy name properties, or feed drag-and-drop events straight to the window's handler.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/fltk/FltkFixture.h"
#include "platform/fltk/RunTool.h"
#include "platform/fltk/WidgetPeer.h"

using platform::forms::TForm;
using platform::forms::TImage;
using platform::forms::TMouseButton;
using platform::forms::TObject;
using platform::forms::TPanel;
using platform::forms::TRect;
using platform::forms::TShiftState;
using platform::forms::TSpeedButton;
using platform::forms::TStaticText;
using enum platform::forms::TBevelCut;
using enum platform::forms::TFormBorderStyle;
using enum platform::forms::TStaticBorderStyle;
using platform::graphics::TColor;
using platform::graphics::TPoint;
using platform::graphics::clBlack;
using platform::graphics::clBlue;
using platform::graphics::clBtnFace;
using platform::graphics::clBtnHighlight;
using platform::graphics::clBtnShadow;
using platform::graphics::clInfoBk;
using platform::graphics::clRed;

namespace {

// A bsSingle form at a fixed place holding a plot-like panel (lowered outer bevel, border 1)
// with image layers, a sunken static text and a flat toggle speed button.
class PlotForm : public TForm {
public:
  PlotForm() {
    SetBorderStyle(bsSingle);
    SetLeft(100);
    SetTop(80);
    SetClientWidth(300);
    SetClientHeight(200);
    SetCaption("ДИАГРАММА ДАТЧИКА");
    plot = new TPanel(this);
    plot->SetParent(this);
    // The panel sits at 10,10 and is 130x90. Its one-pixel lowered bevel plus border width 1 put
    // the client area at 2,2. Each layer therefore gets 2,2 and 126x86 (130 - 4 by 90 - 4).
    plot->SetBounds(10, 10, 130, 90);
    plot->SetBevelOuter(bvLowered);
    plot->SetBorderWidth(1);
    plot->SetCaption("");
    // All three layers cover the same rectangle. ExpectPanelShowsItsLayers treats a later index as
    // higher, so layers[2] is on top.
    for (int i = 0; i < 3; ++i) {
      layers[i] = new TImage(this);
      layers[i]->SetParent(plot);
      layers[i]->SetBounds(2, 2, 126, 86);
    }
    text = new TStaticText(this);
    text->SetParent(this);
    text->SetBounds(160, 10, 60, 19);
    text->SetBorderStyle(sbsSunken);
    text->SetColor(clInfoBk);
    button = new TSpeedButton(this);
    button->SetParent(this);
    button->SetBounds(160, 50, 23, 22);
    button->SetFlat(true);
    // Group index 1 with AllowAllUp makes a toggle that can be released: one click puts it down,
    // the next brings it up.
    button->SetGroupIndex(1);
    button->SetAllowAllUp(true);
    button->OnClick = [this](TObject*) { ++clicks; };
    SetVisible(true);
  }
  TPanel* plot;
  TImage* layers[3];
  TStaticText* text;
  TSpeedButton* button;
  int clicks = 0;
};

PlotForm* plotForm = nullptr;

// Pixels that name their place: red = x, green = y, blue = tag.
TBitmap Pattern(int width, int height, std::uint8_t tag) {
  // Red and green are twice x and y, cut to a byte, so they wrap every 128 pixels: x = 130 gives
  // red 4. The blue tag tells layers apart where their positions coincide.
  TBitmap picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, RGBColor(std::uint8_t(x * 2), std::uint8_t(y * 2), tag));
  return picture;
}

// White with a black frame and diagonal: with Transparent, white is the see-through colour.
TBitmap Strokes(int width, int height) {
  // Only the top row (black), the second-to-last row (red) and the diagonal (blue) are set. Every
  // other pixel keeps the bitmap's initial colour.
  TBitmap picture(width, height);
  for (int x = 0; x < width; ++x) {
    picture.SetPixel(x, 0, clBlack);
    picture.SetPixel(x, height - 2, clRed);
  }
  // The diagonal stops at the smaller side: for 300x86 it ends at 85,85.
  for (int y = 0; y < height && y < width; ++y) picture.SetPixel(y, y, clBlue);
  return picture;
}

// The X windows of class dgrview, as xdotool finds them ("" when there is none).
std::string WindowIds() {
  try {
    // RunTool reports a failed search as runtime_error. That counts as no window, so callers can
    // poll until the result is non-empty.
    return RunTool({"xdotool", "search", "--class", "dgrview"});
  } catch (const std::runtime_error&) {
    return "";
  }
}

// A legacy window-name property as a client that knows no UTF-8 reads it.
struct LegacyName {
  std::string encoding;
  std::string text;  // decoded to UTF-8
  bool operator==(const LegacyName&) const = default;
};

// Opens its own display connection, so the property is read as a separate client would read it.
// get is XGetWMName or XGetWMIconName. It returns the encoding atom's name and the first string
// converted to UTF-8; a missing property leaves both fields empty.
LegacyName ReadLegacyName(const std::string& id, Status (*get)(Display*, Window, XTextProperty*)) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) throw std::runtime_error("no display");
  LegacyName name;
  XTextProperty property{};
  // The id is the decimal text xdotool prints, parsed with stoul.
  if (get(display, Window(std::stoul(id)), &property) && property.value) {
    char* encoding = XGetAtomName(display, property.encoding);
    name.encoding = encoding;
    XFree(encoding);
    char** list = nullptr;
    int count = 0;
    // A result of Success or above counts as converted; only the first string of the list is kept.
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && count > 0) name.text = list[0];
    if (list) XFreeStringList(list);
    XFree(property.value);
  }
  XCloseDisplay(display);
  return name;
}

class WindowTest : public FltkTest {
protected:
  void SetUp() override {
    Application->CreateForm(plotForm);
    // Waits until the form's X window can be found, so no test reads the screen before the window
    // exists.
    ASSERT_TRUE(RunUntil([] { return !WindowIds().empty(); }));
  }
  // Client origin on the screen: no window manager under Xvfb, so the client area lies at the
  // form's place plus its frame.
  static TPoint ClientOrigin() {
    return {plotForm->Left() + plotForm->Frame().Left, plotForm->Top() + plotForm->Frame().Top};
  }
  static TBitmap CaptureClient() {
    Settle();
    const TPoint origin = ClientOrigin();
    return CaptureScreen(origin.X, origin.Y, plotForm->ClientWidth(), plotForm->ClientHeight());
  }
  // What the screen shows inside the panel's client area is, pixel by pixel, what the topmost
  // visible layer paints there (TImage::PixelShown), or the panel's face.
  static void ExpectPanelShowsItsLayers(const std::string& what) {
    const TBitmap shot = CaptureClient();
    const TRect client = plotForm->plot->ClientRect();
    // Coordinates are relative to the panel. Layers are walked from bottom to top, and the last
    // visible one that returns a colour wins. A layer returning none leaves the colour below,
    // ending at the panel's own colour.
    for (int y = client.Top; y < client.Bottom; ++y)
      for (int x = client.Left; x < client.Right; ++x) {
        TColor expected = plotForm->plot->Color();
        for (TImage* layer : plotForm->layers)
          if (layer->Visible())
            if (auto shown = layer->PixelShown(x - layer->Left(), y - layer->Top())) expected = *shown;
        // The panel's place at 10,10 converts panel coordinates into the client shot. ASSERT stops
        // at the first wrong pixel instead of logging thousands.
        ASSERT_EQ(shot.Pixel(10 + x, 10 + y), expected) << what << " at " << x << "," << y;
      }
  }
};

TEST_F(WindowTest, ShowsPanelStaticTextAndImageOneToOne) {
  // Tag 9 on a 50x40 picture, smaller than the layer. It must appear one-to-one from the layer's
  // corner at 12,12 in the client, with the panel's face just right of it at 12 + 50.
  const TBitmap picture = Pattern(50, 40, 9);
  plotForm->layers[0]->SetPicture(picture);
  const TBitmap shot = CaptureClient();
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      ASSERT_EQ(shot.Pixel(12 + x, 12 + y), picture.Pixel(x, y)) << x << "," << y;
  // The panel's bevel has shadow at its top-left pixel and highlight at its bottom-right, 139,99
  // (10 + 129, 10 + 89). 11,11 is the border.
  EXPECT_EQ(shot.Pixel(10, 10), clBtnShadow);
  EXPECT_EQ(shot.Pixel(139, 99), clBtnHighlight);
  EXPECT_EQ(shot.Pixel(11, 11), clBtnFace);
  EXPECT_EQ(shot.Pixel(12 + 50, 12), clBtnFace);
  // The static text spans 160,10 to 219,28 (60x19). Its sunken edge is shadow at the top-left and
  // highlight at the bottom-right, with clInfoBk inside.
  EXPECT_EQ(shot.Pixel(160, 10), clBtnShadow);
  EXPECT_EQ(shot.Pixel(219, 28), clBtnHighlight);
  EXPECT_EQ(shot.Pixel(190, 25), clInfoBk);
  // 5,150 is bare form face below every control.
  EXPECT_EQ(shot.Pixel(5, 150), clBtnFace);
}

struct LayerCase {
  const char* name;
  int lowerLeft;
  int upperLeft;
  bool upperVisible;
};

class LayerTest : public WindowTest, public testing::WithParamInterface<LayerCase> {};

TEST_P(LayerTest, CompositesLayersClippedToThePanelClientArea) {
  const LayerCase& c = GetParam();
  TImage** layers = plotForm->layers;
  layers[0]->SetPicture(Pattern(126, 86, 3));
  // layers[1] is 300 wide, more than the 126-pixel client area, so it must be clipped whatever its
  // left is.
  layers[1]->SetBounds(c.lowerLeft, 2, 300, 86);
  layers[1]->SetPicture(Pattern(300, 86, 5));
  layers[2]->SetBounds(c.upperLeft, 2, 300, 86);
  // Here SetTransparent comes before SetPicture; for layers[1] below it comes after, so both
  // orders are exercised.
  layers[2]->SetTransparent(true);
  layers[2]->SetPicture(Strokes(300, 86));
  layers[2]->SetVisible(c.upperVisible);
  layers[1]->SetTransparent(false);
  ExpectPanelShowsItsLayers(c.name);
  const TBitmap shot = CaptureClient();
  // With negative lefts the layers reach past the panel. They must still leave the bevel at 10,40
  // and the border at 11,40 unpainted.
  EXPECT_EQ(shot.Pixel(10, 40), clBtnShadow) << "the outer bevel stays uncovered";
  EXPECT_EQ(shot.Pixel(11, 40), clBtnFace) << "the border stays uncovered";
}

// With lowerLeft -200, layers[1] ends at panel x 100, so panel x 100 to 127 show layers[0] unless
// the strokes above cover them. In upper_hidden, the hidden strokes layer must add nothing.
INSTANTIATE_TEST_SUITE_P(Plot, LayerTest,
                         testing::Values(LayerCase{"transparent_over_opaque", 2, 2, true},
                                         LayerCase{"negative_left", -200, -150, true},
                                         LayerCase{"upper_hidden", -40, 2, false}),
                         [](const testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

// An opaque layer with a transparent one exactly over it is painted from tiles that hold both;
// every change of the upper layer shows at the next paint.
TEST_F(WindowTest, StackedLayersShowEveryChangeOfTheUpperOne) {
  TImage** layers = plotForm->layers;
  // Only layers[1] and layers[2] stay visible, and both keep the bounds from the constructor. The
  // transparent layer thus lies exactly over the opaque one.
  layers[0]->SetVisible(false);
  layers[1]->SetPicture(Pattern(300, 86, 5));
  layers[2]->SetTransparent(true);
  TBitmap shifted = Strokes(300, 86);
  // One extra blue pixel makes the new picture differ from the first, so that step passes only if
  // the change reaches the screen.
  shifted.SetPixel(40, 40, clBlue);
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"strokes", [&] { layers[2]->SetPicture(Strokes(300, 86)); }},
      {"hidden", [&] { layers[2]->SetVisible(false); }},
      {"shown", [&] { layers[2]->SetVisible(true); }},
      {"new picture", [&] { layers[2]->SetPicture(shifted); }},
      {"lower changed", [&] { layers[1]->SetPicture(Pattern(300, 86, 7)); }},
  };
  // Each step works on the state the previous one left, and the screen is checked after every
  // step.
  for (const auto& [name, step] : steps) {
    step();
    ExpectPanelShowsItsLayers(name);
  }
}

// A layer keeps the runs of columns it rendered; panning it by small and large steps either way
// shows exactly its columns at every place.
TEST_F(WindowTest, PanningByAnyStepShowsTheLayersColumns) {
  TImage** layers = plotForm->layers;
  layers[0]->SetVisible(false);
  layers[2]->SetVisible(false);
  // At 400 wide, even at left -270 the layer reaches panel x 130, past the client area's right
  // edge at 128. Every column shown is therefore its own.
  layers[1]->SetPicture(Pattern(400, 86, 5));
  // Steps of one pixel (2 to 1, -5 to -6, -140 to -139) alternate with large jumps both ways,
  // ending where the layer began.
  for (const int left : {2, 1, -5, -6, -140, -139, -40, -270, -3, 2}) {
    layers[1]->SetBounds(left, 2, 400, 86);
    ExpectPanelShowsItsLayers("left " + std::to_string(left));
  }
}

TEST_F(WindowTest, ClickThroughXdotoolReachesTheSpeedButton) {
  const TPoint origin = ClientOrigin();
  // The button is at 160,50 and 23x22, so +11 lands near its middle.
  const TPoint target{origin.X + 160 + 11, origin.Y + 50 + 11};
  RunTool({"xdotool", "mousemove", std::to_string(target.X), std::to_string(target.Y), "click", "1"});
  // The click arrives through the event loop, so the count is polled instead of read at once.
  ASSERT_TRUE(RunUntil([] { return plotForm->clicks == 1; }));
  EXPECT_TRUE(plotForm->button->Down());
  const TBitmap shot = CaptureClient();
  // 160,50 is the button's top-left pixel.
  EXPECT_EQ(shot.Pixel(160, 50), clBtnShadow) << "a down flat button is drawn sunken";
}

TEST_F(WindowTest, MouseOnImageArrivesInItsFrameAndStaysCapturedWhileHeld) {
  struct Event {
    char kind;
    int x, y;
  };
  std::vector<Event> events;
  TImage* top = plotForm->layers[2];
  // The image sits at 20,10 inside the panel, which sits at 10,10 in the client area. Its screen
  // origin is the client origin plus 30,20.
  top->SetBounds(20, 10, 100, 70);
  top->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) { events.push_back({'d', x, y}); };
  top->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { events.push_back({'m', x, y}); };
  top->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) { events.push_back({'u', x, y}); };
  const TPoint origin = ClientOrigin();
  const int imageX = origin.X + 10 + 20;
  const int imageY = origin.Y + 10 + 10;
  // The press is at 5,7 inside the image, and the handler must get exactly those image-relative
  // numbers.
  RunTool({"xdotool", "mousemove", std::to_string(imageX + 5), std::to_string(imageY + 7), "mousedown", "1"});
  ASSERT_TRUE(RunUntil([&] { return !events.empty() && events.back().kind == 'd'; }));
  EXPECT_EQ(events.back().x, 5);
  EXPECT_EQ(events.back().y, 7);
  const auto movedTo = [&](int x, int y) {
    return std::any_of(events.begin(), events.end(), [&](const Event& e) { return e.kind == 'm' && e.x == x && e.y == y; });
  };
  // x 250 is far past the image's 100-pixel width and the panel. With the button held, the move
  // must still reach the image, in its own coordinates.
  RunTool({"xdotool", "mousemove", std::to_string(imageX + 250), std::to_string(imageY + 3)});
  EXPECT_TRUE(RunUntil([&] { return movedTo(250, 3); })) << "a drag outside the image still reaches it";
  RunTool({"xdotool", "mouseup", "1"});
  ASSERT_TRUE(RunUntil([&] { return events.back().kind == 'u'; }));
  EXPECT_EQ(events.back().x, 250);
  EXPECT_EQ(events.back().y, 3);
  // After the release, moves again go to the image under the pointer.
  RunTool({"xdotool", "mousemove", std::to_string(imageX + 40), std::to_string(imageY + 20)});
  EXPECT_TRUE(RunUntil([&] { return movedTo(40, 20); })) << "plain moves reach the image under the pointer";
}

TEST_F(WindowTest, WindowCarriesClassAndFollowsTheModelsPlace) {
  const std::string ids = WindowIds();
  ASSERT_FALSE(ids.empty());
  const std::string id = ids.substr(0, ids.find('\n'));
  plotForm->SetLeft(40);
  plotForm->SetClientWidth(320);
  Settle();
  const std::string geometry = RunTool({"xdotool", "getwindowgeometry", id});
  // The expected position is left 40 plus 3 and top 80 plus 25. The geometry is the new client
  // width with the unchanged height.
  EXPECT_NE(geometry.find("Position: 43,105"), std::string::npos) << geometry;
  EXPECT_NE(geometry.find("Geometry: 320x200"), std::string::npos) << geometry;
}

// Older tools read WM_NAME and WM_ICON_NAME: Latin-1 text as STRING, any other as
// COMPOUND_TEXT, and they read back the caption, after every change of it.
TEST_F(WindowTest, LegacyNamePropertiesCarryTheCaptionInAnEncodingTheyDeclare) {
  const std::string ids = WindowIds();
  ASSERT_FALSE(ids.empty());
  const std::string id = ids.substr(0, ids.find('\n'));
  struct Case {
    std::string caption;
    std::string encoding;
  };
  for (const Case& c : std::vector<Case>{{"ДИАГРАММА ДАТЧИКА", "COMPOUND_TEXT"},
                                         {"Latin café", "STRING"},
                                         {"ДИАГРАММА ДАТЧИКА : a.dgr", "COMPOUND_TEXT"},
                                         {"Коментарии*", "COMPOUND_TEXT"}}) {
    // The first caption equals the constructor's, so it is not set again. The first check thus
    // reads the name the window got when it was shown.
    if (c.caption != plotForm->Caption()) plotForm->SetCaption(c.caption);
    Settle(50);
    // Both properties must carry the same declared encoding and, decoded, the exact caption.
    EXPECT_EQ(ReadLegacyName(id, XGetWMName), (LegacyName{c.encoding, c.caption}));
    EXPECT_EQ(ReadLegacyName(id, XGetWMIconName), (LegacyName{c.encoding, c.caption}));
  }
  // Shown again, the window is a new X window, named as well.
  plotForm->SetVisible(false);
  Settle(50);
  plotForm->SetVisible(true);
  ASSERT_TRUE(RunUntil([] { return !WindowIds().empty(); }));
  const std::string again = WindowIds();
  // The last caption set must carry over to the new window.
  EXPECT_EQ(ReadLegacyName(again.substr(0, again.find('\n')), XGetWMName), (LegacyName{"COMPOUND_TEXT", "Коментарии*"}));
}

}

namespace {

// A drop reaches the window, not the widget under the pointer, and what it delivers (FL_PASTE
// with the file manager's URI list) reaches the form as paths.
TEST_F(WindowTest, DroppedUriListReachesTheFormAsPaths) {
  std::vector<std::vector<std::string>> drops;
  plotForm->OnDropFiles = [&](TObject*, const std::vector<std::string>& paths) { drops.push_back(paths); };
  Fl_Widget* window = platform::fltk::PeerOf(*plotForm)->Widget();

  // The event point is over the speed button, yet the window itself must accept the drag and
  // become the widget below the mouse.
  Fl::e_x = plotForm->button->Left() + 5;
  Fl::e_y = plotForm->button->Top() + 5;
  EXPECT_EQ(window->handle(FL_DND_ENTER), 1);
  EXPECT_EQ(Fl::belowmouse(), window);
  EXPECT_EQ(window->handle(FL_DND_DRAG), 1);
  EXPECT_EQ(window->handle(FL_DND_RELEASE), 1);
  // Two CRLF-ended URIs, the first percent-escaped. The form should get both as paths, in order,
  // in one OnDropFiles call.
  std::string text = "file:///data/%D0%B1%D0%B0%D0%BA%207.dgr\r\nfile:///data/notes.txt\r\n";
  Fl::e_text = text.data();
  Fl::e_length = int(text.size());
  EXPECT_EQ(window->handle(FL_PASTE), 1);
  // A second, empty paste must add no further drop.
  std::string empty;
  Fl::e_text = empty.data();
  Fl::e_length = 0;
  window->handle(FL_PASTE);
  // e_text pointed into these local strings, so it is cleared before they go out of scope.
  Fl::e_text = nullptr;
  EXPECT_EQ(drops, (std::vector<std::vector<std::string>>{{"/data/бак 7.dgr", "/data/notes.txt"}}));
}

}  // namespace

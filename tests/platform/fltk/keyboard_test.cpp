#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/fltk/FltkFixture.h"
#include "platform/fltk/RunTool.h"
#include "platform/fltk/WidgetPeer.h"
#include "platform/forms/ControlDefinition.h"

using platform::forms::Place;
using platform::forms::TButton;
using platform::forms::TCheckBox;
using platform::forms::TComboBox;
using platform::forms::TControl;
using platform::forms::TForm;
using platform::forms::TMemo;
using platform::forms::TObject;
using platform::forms::TPanel;
using platform::forms::TRadioButton;
using platform::forms::TShiftState;
using platform::forms::TSpeedButton;
using platform::forms::TStaticText;
using platform::forms::VK_ADD;
using platform::forms::VK_END;
using platform::forms::VK_ESCAPE;
using platform::forms::VK_F5;
using platform::forms::VK_HOME;
using platform::forms::VK_LEFT;
using platform::forms::VK_NEXT;
using platform::forms::VK_OEM_MINUS;
using platform::forms::VK_OEM_PLUS;
using platform::forms::VK_PRIOR;
using platform::forms::VK_RIGHT;
using platform::forms::VK_SUBTRACT;
using platform::forms::ssCtrl;
using platform::forms::ssShift;
using enum platform::forms::TAlign;
using enum platform::forms::TAlignment;
using enum platform::forms::TFormBorderStyle;

namespace {

struct KeySeen {
  int key;
  TShiftState shift;
  bool operator==(const KeySeen&) const = default;
};

void PrintTo(const KeySeen& seen, std::ostream* out) { *out << "key " << seen.key << " shift " << seen.shift; }

// A form that records the keys offered to it and consumes them, as the diagram window does with
// its own keys; 'A' it leaves.
class KeyForm : public TForm {
public:
  KeyForm() {
    SetBorderStyle(bsSingle);
    OnKeyDown = [this](TObject*, int& key, TShiftState shift) {
      seen.push_back({key, shift});
      if (key != 'A') key = 0;
    };
  }
  std::vector<KeySeen> seen;
  std::map<const TObject*, int> clicks;

protected:
  void CountClicks(TSpeedButton* button) {
    button->OnClick = [this](TObject* sender) { ++clicks[sender]; };
  }
};

// A tool bar like the diagram window's, created in another order than it reads: the radio
// buttons first, then the file buttons and the zoom list, then the curve buttons. "prev" is
// disabled. Below it, a button of the form itself.
class ToolForm : public KeyForm {
public:
  ToolForm() {
    SetLeft(100);
    SetTop(80);
    SetClientWidth(480);
    SetClientHeight(120);
    auto* bar = Place<TPanel>(this, this, "bar", 0, 0, 480, 33);
    siteA = Place<TRadioButton>(this, bar, "siteA", 241, 8, 41, 17);
    siteA->SetCaption("АЗС");
    siteA->SetAlignment(taLeftJustify);
    siteA->SetChecked(true);
    siteB = Place<TRadioButton>(this, bar, "siteB", 293, 8, 40, 17);
    siteB->SetCaption("НБ");
    auto* files = Place<TPanel>(this, bar, "files", 1, 1, 232, 31);
    open = Speed(files, "open", 6, 4, 31);
    prev = Speed(files, "prev", 40, 4, 23);
    prev->SetCaption("<<");
    prev->SetEnabled(false);
    next = Speed(files, "next", 64, 4, 23);
    next->SetCaption(">>");
    comment = Speed(files, "comment", 92, 4, 23);
    comment->SetGroupIndex(1);
    comment->SetAllowAllUp(true);
    zoom = Place<TComboBox>(this, files, "zoom", 170, 3, 53, 24);
    zoom->SetItems({"x1", "x2"});
    zoom->SetItemIndex(0);
    auto* curves = Place<TPanel>(this, bar, "curves", 336, 1, 77, 31);
    for (int i = 0; i < 3; ++i) {
      curve[i] = Place<TSpeedButton>(this, curves, ("curve" + std::to_string(i + 1)).c_str(), 3 + 24 * i, 13, 22, 14);
      curve[i]->SetGroupIndex(i + 1);
      curve[i]->SetAllowAllUp(true);
      curve[i]->SetDown(true);
      CountClicks(curve[i]);
    }
    readout = Place<TStaticText>(this, this, "readout", 20, 60, 80, 19);
    readout->SetCaption("12.5");
    apply = Place<TButton>(this, this, "apply", 120, 58, 75, 23);
    apply->SetCaption("OK");
    SetVisible(true);
  }
  TRadioButton* siteA;
  TRadioButton* siteB;
  TSpeedButton* open;
  TSpeedButton* prev;
  TSpeedButton* next;
  TSpeedButton* comment;
  TComboBox* zoom;
  TSpeedButton* curve[3];
  TStaticText* readout;
  TButton* apply;

private:
  TSpeedButton* Speed(TPanel* parent, const char* name, int left, int top, int width) {
    auto* button = Place<TSpeedButton>(this, parent, name, left, top, width, 22);
    button->SetFlat(true);
    CountClicks(button);
    return button;
  }
};

// An editor above a bottom panel whose button was created before its check box, like the
// comment window.
class EditorForm : public KeyForm {
public:
  EditorForm() {
    SetLeft(640);
    SetTop(80);
    SetClientWidth(359);
    SetClientHeight(200);
    memo = Place<TMemo>(this, this, "memo", 0, 0, 359, 167);
    memo->SetAlign(alClient);
    auto* bottom = Place<TPanel>(this, this, "bottom", 0, 167, 359, 33);
    bottom->SetAlign(alBottom);
    save = Place<TButton>(this, bottom, "save", 264, 8, 89, 20);
    save->SetCaption("СОХРАНИТЬ");
    save->OnClick = [this](TObject* sender) { ++clicks[sender]; };
    always = Place<TCheckBox>(this, bottom, "always", 6, 9, 219, 17);
    always->SetCaption("Всегда сохранять изменения");
    SetVisible(true);
  }
  TMemo* memo;
  TButton* save;
  TCheckBox* always;
};

ToolForm* toolForm = nullptr;
EditorForm* editorForm = nullptr;

Fl_Widget* WidgetOf(const TControl* control) { return platform::fltk::PeerOf(*control)->Widget(); }

// The control of the two forms that has the keyboard, or nullptr.
const TControl* Focused() {
  std::vector<const TControl*> controls{toolForm->siteA, toolForm->siteB, toolForm->open, toolForm->prev,
                                        toolForm->next, toolForm->comment, toolForm->zoom, toolForm->apply, editorForm->memo,
                                        editorForm->save, editorForm->always};
  for (const TSpeedButton* button : toolForm->curve) controls.push_back(button);
  for (const TControl* control : controls)
    if (WidgetOf(control)->contains(Fl::focus())) return control;
  return nullptr;
}

std::string NameOf(const TControl* control) { return control ? control->Name() : "nothing"; }

class KeyboardTest : public FltkTest {
protected:
  void SetUp() override {
    Application->CreateForm(toolForm);
    Application->CreateForm(editorForm);
    Settle();
  }
  // Real keys through the X server, to the window under the pointer: the pointer rests on a
  // spot of the form that takes no input (the face below the tool bar, the bottom panel's edge).
  static void Press(TForm* form, const std::vector<std::string>& keys) {
    const int x = form->Left() + form->Frame().Left + form->ClientWidth() - 3;
    const int y = form->Top() + form->Frame().Top + form->ClientHeight() - (form == toolForm ? 20 : 3);
    std::vector<std::string> command{"xdotool", "mousemove", std::to_string(x), std::to_string(y), "key", "--delay", "40"};
    command.insert(command.end(), keys.begin(), keys.end());
    RunTool(command);
    Settle(100);
  }
  static void Focus(const TControl* control) {
    ASSERT_TRUE(WidgetOf(control)->take_focus()) << control->Name();
    Settle(50);
  }
};

struct TabCase {
  const char* name;
  bool editor;
  std::string key;
  std::vector<std::string> order;  // names of the controls reached, one key after another
};

class TabOrderTest : public KeyboardTest, public testing::WithParamInterface<TabCase> {};

// Tab and Shift+Tab go through the controls as they read, left to right and row by row, not in
// the order they were created, skipping the disabled one, and round again.
TEST_P(TabOrderTest, ReachesEachControlInReadingOrder) {
  const TabCase& c = GetParam();
  TForm* form = c.editor ? static_cast<TForm*>(editorForm) : toolForm;
  for (const std::string& expected : c.order) {
    Press(form, {c.key});
    EXPECT_EQ(NameOf(Focused()), expected) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, TabOrderTest,
    testing::Values(TabCase{"tool_bar_forward", false, "Tab",
                            {"open", "next", "comment", "zoom", "siteA", "siteB", "curve1", "curve2", "curve3", "apply",
                             "open"}},
                    TabCase{"tool_bar_backward", false, "shift+Tab",
                            {"apply", "curve3", "curve2", "curve1", "siteB", "siteA", "zoom", "comment", "next", "open",
                             "apply"}},
                    TabCase{"editor_forward", true, "Tab", {"memo", "always", "save", "memo"}},
                    TabCase{"editor_backward", true, "shift+Tab", {"save", "always", "memo", "save"}}),
    [](const testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

struct PressCase {
  const char* name;
  std::string key;
};

class PressKeyTest : public KeyboardTest, public testing::WithParamInterface<PressCase> {};

// Space and Enter click the focused control through its model, as the mouse does: a speed
// button runs OnClick (a grouped one goes down or up first), a radio button gets checked, a
// check box flips, a push button runs OnClick.
TEST_P(PressKeyTest, PressesTheFocusedControl) {
  const std::string& key = GetParam().key;
  Focus(toolForm->next);
  Press(toolForm, {key});
  EXPECT_EQ(toolForm->clicks[toolForm->next], 1);

  Focus(toolForm->comment);
  Press(toolForm, {key});
  EXPECT_TRUE(toolForm->comment->Down());
  Press(toolForm, {key});
  EXPECT_FALSE(toolForm->comment->Down());
  EXPECT_EQ(toolForm->clicks[toolForm->comment], 2);

  Focus(toolForm->curve[1]);
  Press(toolForm, {key});
  EXPECT_FALSE(toolForm->curve[1]->Down());

  Focus(toolForm->siteB);
  Press(toolForm, {key});
  EXPECT_TRUE(toolForm->siteB->Checked());
  EXPECT_FALSE(toolForm->siteA->Checked());

  Focus(editorForm->always);
  Press(editorForm, {key});
  EXPECT_TRUE(editorForm->always->Checked());
  Press(editorForm, {key});
  EXPECT_FALSE(editorForm->always->Checked());

  Focus(editorForm->save);
  Press(editorForm, {key});
  EXPECT_EQ(editorForm->clicks[editorForm->save], 1);
  EXPECT_TRUE(toolForm->seen.empty() && editorForm->seen.empty()) << "the keys stayed with the controls";
}

INSTANTIATE_TEST_SUITE_P(Keyboard, PressKeyTest,
                         testing::Values(PressCase{"space", "space"}, PressCase{"enter", "Return"},
                                         PressCase{"keypad_enter", "KP_Enter"}),
                         [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

// A control disabled while it has the keyboard loses it: Space then clicks nothing.
TEST_F(KeyboardTest, ADisabledControlIsNotPressed) {
  Focus(toolForm->next);
  toolForm->next->SetEnabled(false);
  Settle(50);
  Press(toolForm, {"space", "Return"});
  EXPECT_EQ(toolForm->clicks[toolForm->next], 0);
  EXPECT_NE(Focused(), toolForm->next);
}

struct FormKeyCase {
  const char* key;
  KeySeen seen;
};

// The diagram window's keys reach the form whichever control has the keyboard, each once, and
// move no focus; a key the form leaves ('A') is offered once too.
TEST_F(KeyboardTest, FormKeysReachTheFormWhateverControlHasTheKeyboard) {
  const std::vector<FormKeyCase> cases{
      {"Left", {VK_LEFT, 0}},          {"Right", {VK_RIGHT, 0}},       {"Prior", {VK_PRIOR, 0}},
      {"Next", {VK_NEXT, 0}},          {"plus", {VK_OEM_PLUS, ssShift}}, {"minus", {VK_OEM_MINUS, 0}},
      {"KP_Add", {VK_ADD, 0}},         {"KP_Subtract", {VK_SUBTRACT, 0}}, {"Home", {VK_HOME, 0}},
      {"End", {VK_END, 0}},            {"F5", {VK_F5, 0}},              {"ctrl+o", {'O', ssCtrl}},
      {"ctrl+r", {'R', ssCtrl}},       {"ctrl+p", {'P', ssCtrl}},       {"ctrl+shift+p", {'P', ssCtrl | ssShift}},
      {"Escape", {VK_ESCAPE, 0}},      {"a", {'A', 0}}};
  std::vector<std::string> keys;
  std::vector<KeySeen> expected;
  for (const FormKeyCase& c : cases) {
    keys.push_back(c.key);
    expected.push_back(c.seen);
  }
  for (const TControl* control : std::vector<const TControl*>{toolForm->open, toolForm->comment, toolForm->zoom,
                                                               toolForm->siteA, toolForm->curve[2], toolForm->apply}) {
    Focus(control);
    toolForm->seen.clear();
    Press(toolForm, keys);
    EXPECT_EQ(toolForm->seen, expected) << "on " << control->Name();
    Press(toolForm, {"Up", "Down", "Left", "Right"});
    EXPECT_EQ(Focused(), control) << "arrow keys move no focus from " << control->Name();
  }
  EXPECT_EQ(toolForm->clicks[toolForm->open], 0);
}

// The editor keeps the keys it types and moves the caret with; the form gets the others.
TEST_F(KeyboardTest, TheEditorKeepsItsKeys) {
  editorForm->memo->SetText("ab");
  Focus(editorForm->memo);
  Press(editorForm, {"End", "Left", "plus", "Right", "minus", "Home", "KP_Add"});
  EXPECT_TRUE(RunUntil([] { return editorForm->memo->Text() == "+a+b-"; })) << editorForm->memo->Text();
  EXPECT_TRUE(editorForm->seen.empty());
  Press(editorForm, {"F5", "Escape"});
  EXPECT_EQ(editorForm->seen, (std::vector<KeySeen>{{VK_F5, 0}, {VK_ESCAPE, 0}}));
  EXPECT_EQ(Focused(), editorForm->memo);
}

}  // namespace

namespace {

int BlackPixels(const TControl* control, const TForm* form) {
  const TBitmap shot = CaptureScreen(form->Left() + form->Frame().Left + control->OriginInForm().X,
                                     form->Top() + form->Frame().Top + control->OriginInForm().Y, control->Width(),
                                     control->Height());
  int count = 0;
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) count += shot.Pixel(x, y) == platform::graphics::clBlack;
  return count;
}

// Where the keyboard is shows on the classic face: FLTK's dotted mark, black on the face colour.
TEST_F(KeyboardTest, TheFocusedControlShowsADottedMark) {
  const std::vector<std::pair<const TControl*, const TForm*>> controls{
      {toolForm->open, toolForm}, {toolForm->curve[0], toolForm}, {toolForm->siteB, toolForm},
      {toolForm->apply, toolForm}, {editorForm->always, editorForm}, {editorForm->save, editorForm}};
  for (const auto& [control, form] : controls) {
    Focus(editorForm->memo);
    Focus(toolForm->zoom);
    const int unfocused = BlackPixels(control, form);
    Focus(control);
    EXPECT_GE(BlackPixels(control, form) - unfocused, 10) << control->Name();
  }
}

}  // namespace

/*
 * Checks which user actions and which program setters run OnClick, OnChange or OnScroll, and what
 * state a handler sees when it runs. Every control is built on the fixture's form, most under a
 * panel of their own, because speed buttons and radio buttons group only with siblings under the
 * same parent. The table-driven cases run in order against one control. Each case therefore starts
 * from the state the previous one left, and the recorders are cleared before each action.
 */
#include "FormsFixture.h"

using platform::forms::Exception;
using platform::forms::TButton;
using platform::forms::TCheckBox;
using platform::forms::TComboBox;
using platform::forms::TForm;
using platform::forms::TMemo;
using platform::forms::TMenuItem;
using platform::forms::TObject;
using platform::forms::TPanel;
using platform::forms::TPopupMenu;
using platform::forms::TRadioButton;
using platform::forms::TScrollBar;
using platform::forms::TSpeedButton;
using platform::forms::TWinControl;
using enum platform::forms::TComboBoxStyle;

namespace {

class ControlsTest : public FormsTest {
protected:
  template <class T>
  T* Add(TWinControl* parent) {
    // The form goes to the constructor while the parent is set separately, so a control's parent
    // can be a panel rather than the form.
    auto* control = new T(&form);
    control->SetParent(parent);
    return control;
  }
  // A fresh panel per call keeps grouped buttons apart from those of earlier cases.
  TPanel* AddPanel() { return Add<TPanel>(&form); }

  TForm form;
};

// clicks is how many times OnClick must run; downAfter is the state that the handler must already
// see.
struct SpeedButtonCase {
  const char* name;
  int groupIndex;
  bool allowAllUp;
  bool downBefore;
  bool enabled;
  bool downAfter;
  int clicks;
};

TEST_F(ControlsTest, SpeedButtonClickFlipsDownBeforeOnClick) {
  const std::vector<SpeedButtonCase> cases = {
      {"plain", 0, false, false, true, false, 1},
      {"toggle up", 1, true, false, true, true, 1},
      {"toggle down", 1, true, true, true, false, 1},
      {"group member stays down", 1, false, true, true, true, 1},
      {"disabled", 1, true, false, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own panel, so buttons from earlier cases with the same group index don't
    // join its group.
    auto* button = Add<TSpeedButton>(AddPanel());
    button->SetGroupIndex(c.groupIndex);
    button->SetAllowAllUp(c.allowAllUp);
    button->SetDown(c.downBefore);
    button->SetEnabled(c.enabled);
    std::vector<bool> seen;
    // Recording Down() inside the handler shows whether the button flipped before OnClick ran.
    button->OnClick = [&seen](TObject* sender) { seen.push_back(static_cast<TSpeedButton*>(sender)->Down()); };
    button->UserClick();
    EXPECT_EQ(button->Down(), c.downAfter);
    ASSERT_EQ(int(seen.size()), c.clicks);
    if (c.clicks > 0) {
      // "toggle up" must record true here, proving the flip comes first. "group member stays down"
      // shows that a down button without AllowAllUp stays down yet still runs OnClick once.
      EXPECT_EQ(seen[0], c.downAfter);
    }
  }
}

TEST_F(ControlsTest, SpeedButtonsGroupOnlyWithinTheirParent) {
  TPanel* toolGroup = AddPanel();
  TPanel* layerGroup = AddPanel();
  auto* comment = Add<TSpeedButton>(toolGroup);
  auto* first = Add<TSpeedButton>(layerGroup);
  auto* second = Add<TSpeedButton>(layerGroup);
  for (auto* button : {comment, first, second}) {
    button->SetGroupIndex(1);
    button->SetAllowAllUp(true);
  }
  int clicks = 0;
  for (auto* button : {comment, first, second}) {
    button->OnClick = [&clicks](TObject*) { ++clicks; };
  }
  first->SetDown(true);
  // SetDown from code runs no OnClick, and both buttons stay down because comment lies under
  // another panel.
  comment->SetDown(true);
  EXPECT_TRUE(first->Down());
  EXPECT_EQ(clicks, 0);

  // Clicking second lifts first, its sibling in the group, leaves comment alone, and runs OnClick
  // once.
  second->UserClick();
  EXPECT_TRUE(second->Down());
  EXPECT_FALSE(first->Down());
  EXPECT_TRUE(comment->Down());
  EXPECT_EQ(clicks, 1);

  // With a new group index, first no longer shares a group with second, so setting it down leaves
  // second down.
  first->SetGroupIndex(2);
  first->SetDown(true);
  EXPECT_TRUE(second->Down());
}

TEST_F(ControlsTest, ComboBoxRunsOnChangeOnlyOnTheUsersChoice) {
  auto* combo = Add<TComboBox>(AddPanel());
  combo->SetStyle(csDropDownList);
  for (const char* item : {"х1", "х2", "х4"}) {
    combo->AddItem(item);
  }
  std::vector<int> changes;
  // The handler reads ItemIndex, so each recorded value is the index already set when OnChange
  // runs.
  combo->OnChange = [&changes, combo](TObject*) { changes.push_back(combo->ItemIndex()); };

  struct ComboCase {
    const char* name;
    std::function<void()> action;
    int index;
    std::vector<int> changes;
  };
  // Choosing the item already chosen still runs OnChange. Index 3 is past the three items and is
  // ignored. A program index of 7 yields -1 without an event, and a disabled combo ignores the
  // user.
  const std::vector<ComboCase> cases = {
      {"program", [&] { combo->SetItemIndex(0); }, 0, {}},
      {"user", [&] { combo->UserSelect(2); }, 2, {2}},
      {"user same item", [&] { combo->UserSelect(2); }, 2, {2}},
      {"user outside", [&] { combo->UserSelect(3); }, 2, {}},
      {"program outside", [&] { combo->SetItemIndex(7); }, -1, {}},
      {"disabled", [&] { combo->SetEnabled(false); combo->UserSelect(1); }, -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    changes.clear();
    c.action();
    EXPECT_EQ(combo->ItemIndex(), c.index);
    EXPECT_EQ(changes, c.changes);
  }
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->Text(), "х2");
}

TEST_F(ControlsTest, RadioButtonsExcludeEachOtherWithinTheirParent) {
  TPanel* bar = AddPanel();
  auto* station = Add<TRadioButton>(bar);
  auto* depot = Add<TRadioButton>(bar);
  auto* elsewhere = Add<TRadioButton>(AddPanel());
  std::vector<std::string> clicks;
  station->OnClick = [&clicks](TObject*) { clicks.push_back("station"); };
  depot->OnClick = [&clicks](TObject*) { clicks.push_back("depot"); };
  elsewhere->SetChecked(true);
  station->SetChecked(true);
  // Setup may already have recorded clicks, so they are dropped before the cases.
  clicks.clear();

  struct RadioCase {
    const char* name;
    std::function<void()> action;
    bool station, depot;
    std::vector<std::string> clicks;
  };
  // Checking an unchecked button from code runs its OnClick, while checking a checked one does
  // not. A user click on a checked button changes nothing, and unchecking from code leaves neither
  // button checked.
  const std::vector<RadioCase> cases = {
      {"check other from code", [&] { depot->SetChecked(true); }, false, true, {"depot"}},
      {"check checked from code", [&] { depot->SetChecked(true); }, false, true, {}},
      {"user clicks checked", [&] { depot->UserClick(); }, false, true, {}},
      {"user clicks unchecked", [&] { station->UserClick(); }, true, false, {"station"}},
      {"uncheck from code", [&] { station->SetChecked(false); }, false, false, {}},
      {"disabled", [&] { depot->SetEnabled(false); depot->UserClick(); }, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    c.action();
    EXPECT_EQ(station->Checked(), c.station);
    EXPECT_EQ(depot->Checked(), c.depot);
    EXPECT_EQ(clicks, c.clicks);
    // elsewhere stays checked throughout, since exclusion works only among siblings under one
    // parent.
    EXPECT_TRUE(elsewhere->Checked());
  }
}

TEST_F(ControlsTest, ScrollBarClampsAndReportsOnlyChanges) {
  auto* bar = Add<TScrollBar>(AddPanel());
  // Position 2 in the range 1 to 3; the first case's move to 1 and the later clamp to 3 bear this
  // out.
  bar->SetParams(2, 1, 3);
  bar->SetPageSize(1);
  std::vector<int> changes;
  std::vector<int> scrolls;
  bar->OnChange = [&changes, bar](TObject*) { changes.push_back(bar->Position()); };
  bar->OnScroll = [&scrolls, bar](TObject*) { scrolls.push_back(bar->Position()); };

  // OnChange for every change of the position, OnScroll only for the user's.
  struct ScrollCase {
    const char* name;
    std::function<void()> action;
    int position, max;
    std::vector<int> changes;
    std::vector<int> scrolls;
  };
  // SetPosition(9) clamps to max 3 and reports 3. SetMax(3) with the position at 4 clamps it to 3
  // and runs only OnChange. SetMax(0), below min 1, throws and changes nothing. A user move to 8
  // leaves the position at 3 with no event.
  const std::vector<ScrollCase> cases = {
      {"to min", [&] { bar->SetPosition(1); }, 1, 3, {1}, {}},
      {"same", [&] { bar->SetPosition(1); }, 1, 3, {}, {}},
      {"above max", [&] { bar->SetPosition(9); }, 3, 3, {3}, {}},
      {"below min", [&] { bar->SetPosition(-4); }, 1, 3, {1}, {}},
      {"wider range keeps position", [&] { bar->SetMax(5); }, 1, 5, {}, {}},
      {"user", [&] { bar->UserSetPosition(4); }, 4, 5, {4}, {4}},
      {"user to the same place", [&] { bar->UserSetPosition(4); }, 4, 5, {}, {}},
      {"narrower range clamps", [&] { bar->SetMax(3); }, 3, 3, {3}, {}},
      {"max below min refused", [&] { EXPECT_THROW(bar->SetMax(0), Exception); }, 3, 3, {}, {}},
      {"user beyond max", [&] { bar->UserSetPosition(8); }, 3, 3, {}, {}},
      {"disabled", [&] { bar->SetEnabled(false); bar->UserSetPosition(1); }, 3, 3, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    changes.clear();
    scrolls.clear();
    c.action();
    EXPECT_EQ(bar->Position(), c.position);
    EXPECT_EQ(bar->Max(), c.max);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(scrolls, c.scrolls);
  }
  // The thumb may be longer than the track's positions: a page wider than the range.
  bar->SetPageSize(40);
  EXPECT_EQ(bar->PageSize(), 40);
  // A negative page size throws and keeps the old size.
  EXPECT_THROW(bar->SetPageSize(-1), Exception);
  EXPECT_EQ(bar->PageSize(), 40);
}

TEST_F(ControlsTest, ScrollBarChangeHandlerRunsNestedInsideTheSetter) {
  auto* bar = Add<TScrollBar>(AddPanel());
  bar->SetParams(3, 1, 5);
  std::vector<std::string> steps;
  bar->OnChange = [&steps, bar](TObject*) {
    steps.push_back("change to " + std::to_string(bar->Position()));
    if (bar->Position() == 1) {
      // This nested SetPosition runs its own OnChange before the outer setter returns, as the
      // expected order of steps shows.
      bar->SetPosition(2);
    }
  };
  steps.push_back("before");
  bar->SetPosition(1);
  steps.push_back("after");
  EXPECT_EQ(steps, (std::vector<std::string>{"before", "change to 1", "change to 2", "after"}));
}

TEST_F(ControlsTest, MemoRunsOnChangeForProgramTextAndUserEditsButNotForClearingNothing) {
  auto* memo = Add<TMemo>(&form);
  int changes = 0;
  memo->OnChange = [&changes](TObject*) { ++changes; };
  // Accepts code points below 0x80 and from 0x410 to 0x44F. User input passes through this filter;
  // program text does not.
  memo->AcceptChar = [](char32_t c) { return c < 0x80 || (c >= 0x410 && c <= 0x44F); };

  struct MemoCase {
    const char* name;
    std::function<void()> action;
    std::string text;
    int changes;
  };
  // Setting the same text again still runs OnChange, while clearing an empty memo runs none.
  // UserType appends, but UserEdit replaces the whole text with its accepted characters. A
  // malformed byte sequence leaves the text unchanged and runs no OnChange.
  const std::vector<MemoCase> cases = {
      {"clear empty", [&] { memo->Clear(); }, "", 0},
      {"set text", [&] { memo->SetText("a\r\nb"); }, "a\r\nb", 1},
      {"set same text", [&] { memo->SetText("a\r\nb"); }, "a\r\nb", 1},
      {"text buffer", [&] { memo->SetTextBuf("Тест"); }, "Тест", 1},
      {"user types", [&] { memo->UserType("!"); }, "Тест!", 1},
      {"user types refused", [&] { memo->UserType("€"); }, "Тест!", 0},
      {"user edit drops refused", [&] { memo->UserEdit("x€y"); }, "xy", 1},
      {"user edit malformed", [&] { memo->UserEdit("x\xFFy"); }, "xy", 0},
      {"program text not filtered", [&] { memo->SetText("€"); }, "€", 1},
      {"clear", [&] { memo->Clear(); }, "", 1},
      {"disabled", [&] { memo->SetEnabled(false); memo->UserType("z"); }, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    changes = 0;
    c.action();
    EXPECT_EQ(memo->Text(), c.text);
    EXPECT_EQ(changes, c.changes);
  }
  // Lines splits on both "\r\n" and "\n", and the final line break adds no empty line.
  memo->SetText("one\r\ntwo\nthree\r\n");
  EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(ControlsTest, ButtonsCheckBoxesAndMenuItemsRunOnClickWhenEnabled) {
  TPanel* panel = AddPanel();
  auto* button = Add<TButton>(panel);
  auto* check = Add<TCheckBox>(panel);
  auto* item = new TMenuItem(&form);
  auto* separator = new TMenuItem(&form);
  // With a caption of "-", this item's OnClick does not run, so the four clicks count three.
  separator->SetCaption("-");
  auto* menu = new TPopupMenu(&form);
  menu->Add(item);
  menu->Add(separator);
  int clicks = 0;
  button->OnClick = [&clicks](TObject*) { ++clicks; };
  check->OnClick = [&clicks](TObject*) { ++clicks; };
  item->OnClick = [&clicks](TObject*) { ++clicks; };
  separator->OnClick = [&clicks](TObject*) { ++clicks; };

  button->UserClick();
  check->UserClick();
  item->UserClick();
  separator->UserClick();
  EXPECT_EQ(clicks, 3);
  EXPECT_TRUE(check->Checked());
  EXPECT_EQ(menu->Count(), 2);

  // Disabling the panel also stops the button and check box under it, so no click runs and the
  // check box stays checked.
  panel->SetEnabled(false);
  item->SetEnabled(false);
  button->UserClick();
  check->UserClick();
  item->UserClick();
  EXPECT_EQ(clicks, 3);
  EXPECT_TRUE(check->Checked());
}

}  // namespace

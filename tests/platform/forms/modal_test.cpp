/*
 * Checks that while a modal question or open dialog is running, no user input and no timer tick
 * reaches the program, and that the same input works once the modal closes. InputForm wires one
 * control of each kind so that every handler increments one counter. Each InputCase gives one kind
 * of input, and the suite runs once per case. Headless().WhileNextModalIsOpen runs its callback
 * while the next modal is open, which is where the input is given and the counter is read.
 */
#include <functional>

#include "FormsFixture.h"

using platform::forms::IDNO;
using platform::forms::MB_ICONQUESTION;
using platform::forms::MB_YESNO;
using platform::forms::MessageBoxA;
using platform::forms::TButton;
using platform::forms::TCheckBox;
using platform::forms::TComboBox;
using platform::forms::TForm;
using platform::forms::TMemo;
using platform::forms::TObject;
using platform::forms::TOpenDialog;
using platform::forms::TScrollBar;
using platform::forms::TShiftState;
using platform::forms::TSpeedButton;
using platform::forms::TTimer;

namespace {

// A form with one of each input the windows take, counting what reaches the program.
struct InputForm {
  TForm form;
  TButton* button;
  TSpeedButton* speedButton;
  TCheckBox* check;
  TComboBox* combo;
  TScrollBar* scroll;
  TMemo* memo;
  TTimer* timer;
  // A value above zero means some input got through to a handler.
  int events = 0;

  InputForm() {
    form.SetClientWidth(400);
    form.SetClientHeight(300);
    // Stacks the controls 20 pixels apart from the top, so the form point (10,110) falls on the
    // memo.
    const auto place = [this](auto* control, int top) {
      control->SetParent(&form);
      control->SetBounds(0, top, 100, 20);
      return control;
    };
    button = place(new TButton(&form), 0);
    speedButton = place(new TSpeedButton(&form), 20);
    check = place(new TCheckBox(&form), 40);
    combo = place(new TComboBox(&form), 60);
    combo->SetItems({"a", "b"});
    scroll = place(new TScrollBar(&form), 80);
    scroll->SetParams(0, 0, 100);
    memo = place(new TMemo(&form), 100);
    timer = new TTimer(&form);
    timer->SetInterval(100);
    const auto count = [this](TObject*) { ++events; };
    button->OnClick = count;
    speedButton->OnClick = count;
    check->OnClick = count;
    combo->OnChange = count;
    scroll->OnChange = count;
    memo->OnChange = count;
    timer->OnTimer = count;
    memo->OnMouseDown = [this](TObject*, platform::forms::TMouseButton, TShiftState, int, int) { ++events; };
    form.OnKeyDown = [this](TObject*, int& key, TShiftState) {
      ++events;
      // Zeroing the key marks it as handled.
      key = 0;
    };
    form.OnMouseWheel = [this](TObject*, TShiftState, int, int, int) { ++events; };
    form.OnDropFiles = [this](TObject*, const std::vector<std::string>&) { ++events; };
    form.OnCloseQuery = [this](TObject*, bool& canClose) {
      ++events;
      // Refusing the close keeps the form open, so the test can give the same input again after
      // the modal.
      canClose = false;
    };
  }
};

struct InputCase {
  const char* name;
  std::function<void(InputForm&)> give;
};

class ModalTest : public FormsTest, public testing::WithParamInterface<InputCase> {};

// Each name becomes the test's suffix through the generator at the bottom. In the timer case, 250
// ms at a 100 ms interval is enough for at least one tick when no modal is open.
const InputCase inputs[] = {
    {"Click", [](InputForm& f) { f.button->UserClick(); }},
    {"SpeedButton", [](InputForm& f) { f.speedButton->UserClick(); }},
    {"CheckBox", [](InputForm& f) { f.check->UserClick(); }},
    {"ComboBox", [](InputForm& f) { f.combo->UserSelect(1); }},
    {"ScrollBar", [](InputForm& f) { f.scroll->UserSetPosition(50); }},
    {"Typing", [](InputForm& f) { f.memo->UserType("x"); }},
    {"MouseDown", [](InputForm& f) { f.form.UserMouseDown(10, 110); }},
    {"Key", [](InputForm& f) { f.form.UserKeyDown('A'); }},
    {"Wheel", [](InputForm& f) { f.form.UserMouseWheel(1, 10, 10); }},
    {"Drop", [](InputForm& f) { f.form.UserDropFiles({"/tmp/a.dgr"}); }},
    {"Close", [](InputForm& f) { f.form.UserClose(); }},
    {"Timer", [](InputForm& f) {
       f.timer->SetEnabled(true);
       Application->Headless().Advance(250);
     }},
};

// While a question is open, nothing the user does reaches the forms, and no timer ticks into
// them; once it is answered, the same input works again.
TEST_P(ModalTest, QuestionHoldsEveryInputUntilAnswered) {
  InputForm f;
  f.form.Show();
  int duringQuestion = -1;
  // The callback runs only during the next modal, so the count it records is what arrived while
  // the question was open.
  Headless().WhileNextModalIsOpen([&] {
    GetParam().give(f);
    duringQuestion = f.events;
  });
  Headless().AnswerNextQuestion(IDNO);
  // No modal is open before the question is asked, and none remains after it is answered.
  EXPECT_FALSE(Application->ModalOpen());
  EXPECT_EQ(MessageBoxA(nullptr, "?", "dgrview", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(duringQuestion, 0);
  EXPECT_FALSE(Application->ModalOpen());

  // Given again after the modal has closed, the same input must be counted.
  GetParam().give(f);
  EXPECT_GT(f.events, 0);
}

TEST_P(ModalTest, OpenDialogHoldsEveryInputUntilClosed) {
  InputForm f;
  f.form.Show();
  TOpenDialog dialog(&f.form);
  int duringDialog = -1;
  Headless().WhileNextModalIsOpen([&] {
    GetParam().give(f);
    duringDialog = f.events;
  });
  // Nothing is scripted, so the dialog returns false after the callback has run inside it.
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(duringDialog, 0);
  GetParam().give(f);
  EXPECT_GT(f.events, 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ModalTest, testing::ValuesIn(inputs),
                         [](const testing::TestParamInfo<InputCase>& info) { return info.param.name; });

// A press before the question is released during it: the capture does not outlive the question.
TEST_F(FormsTest, ReleaseDuringQuestionEndsTheCapture) {
  InputForm f;
  f.form.Show();
  // The press lands on the memo and takes the capture.
  f.form.UserMouseDown(10, 110);
  ASSERT_NE(Application->MouseCapture(), nullptr);
  // The release is given while the question is open, yet it must still end the capture.
  Headless().WhileNextModalIsOpen([&] { f.form.UserMouseUp(10, 110); });
  MessageBoxA(nullptr, "?", "dgrview", MB_YESNO);
  EXPECT_EQ(Application->MouseCapture(), nullptr);
}

}  // namespace

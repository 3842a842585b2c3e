// Saves that cannot go as planned: another program changed the file since it was shown, or the
// system refused the write. The typed text is never lost without the user's word, and never
// silently written over another program's change.

#include <cerrno>

#include "AppFixture.h"
#include "diagram_file/CommentSave.h"
#include "platform/system/ErrorNumbers.h"
#include "platform/system/FileFaults.h"

using platform::forms::IDNO;
using platform::forms::IDYES;
using platform::system::FileStep;
using platform::system::SetFileFaultHook;

namespace {

constexpr const char* ChangedQuestion = "Файл изменён другой программой.\nЗаписать коментарий поверх\nего изменений?";
constexpr const char* LeaveQuestion = "Коментарий не сохранён.\nПродолжить без сохранения?";

// Every write of new file content fails as on a full disk, while the object lives.
class FullDisk {
public:
  FullDisk() {
    SetFileFaultHook([](FileStep step) { return step == FileStep::Write ? DiskFullError : 0; });
  }
  ~FullDisk() { SetFileFaultHook(nullptr); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
};

class CommentSaveFaultTest : public AppTest {
protected:
  std::string File(const std::string& name, const std::string& comment) {
    return Write(name, Diagram(100, 0, comment));
  }
  std::vector<std::uint8_t> Area(const std::string& path) { return CommentArea(path, 64, 100); }

  // Another program puts text into the file's comment area, without asking anyone.
  static void ChangeElsewhere(const std::string& path, const std::string& text) {
    ASSERT_TRUE(dgr::SaveComment({path}, text, [] { return dgr::ChangedFileChoice::Overwrite; }).Saved());
  }

  std::vector<std::string> QuestionTexts() const {
    std::vector<std::string> texts;
    for (const auto& question : Headless().Questions()) texts.push_back(question.Text);
    return texts;
  }
};

// The save button on a file another program changed: Yes writes over the change, No keeps the
// other program's comment and shows it.
struct ChangedCase {
  const char* name;
  int answer;
  const char* area;
};

class ChangedFileSaveTest : public CommentSaveFaultTest, public ::testing::WithParamInterface<ChangedCase> {};

TEST_P(ChangedFileSaveTest, ASaveOverAnotherProgramsChangeAsksFirst) {
  const ChangedCase& c = GetParam();
  const std::string path = File("a.dgr", "abc");
  Start();
  Open(path);
  Type("d");
  ChangeElsewhere(path, "theirs");
  Headless().AnswerNextQuestion(c.answer);
  CForm->btSave->UserClick();

  EXPECT_EQ(QuestionTexts(), std::vector<std::string>{ChangedQuestion});
  EXPECT_EQ(Area(path), Bytes(c.area));
  EXPECT_EQ(CForm->mCmt->Text(), c.area);
  EXPECT_EQ(CForm->Caption(), "Коментарии");
  EXPECT_FALSE(CForm->Modified());

  // The next save is checked against the file as this save or reload left it: no question.
  Type("e");
  CForm->btSave->UserClick();
  EXPECT_EQ(Headless().Questions().size(), 1u);
  EXPECT_EQ(Area(path), Bytes(std::string(c.area) + "e"));
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedFileSaveTest,
                         ::testing::Values(ChangedCase{"Overwrite", IDYES, "abcd"}, ChangedCase{"KeepTheirs", IDNO, "theirs"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pending-comment step checks too: leaving a file that another program changed asks, and
// No leaves the other program's comment in place.
TEST_F(CommentSaveFaultTest, LeavingAChangedFileAsksBeforeWritingOverIt) {
  const std::string a = File("a.dgr", "abc");
  const std::string b = File("b.dgr", "");
  Start();
  Open(a);
  Type("d");
  ChangeElsewhere(a, "theirs");
  Headless().AnswerNextQuestion(IDNO);
  MForm->sbNext->UserClick();

  EXPECT_EQ(QuestionTexts(), std::vector<std::string>{ChangedQuestion});
  EXPECT_EQ(Area(a), Bytes("theirs"));
  EXPECT_EQ(MForm->CurrentFile(), b);
}

TEST_F(CommentSaveFaultTest, AFailedSaveSaysWhyAndKeepsTheText) {
  const std::string path = File("a.dgr", "abc");
  Start();
  Open(path);
  Type("d");
  {
    FullDisk full;
    CForm->btSave->UserClick();
  }
  EXPECT_EQ(Area(path), Bytes("abc"));
  EXPECT_EQ(CForm->Caption(), "Коментарии*");
  EXPECT_TRUE(CForm->Modified());
  EXPECT_EQ(CForm->mCmt->Text(), "abcd");
  EXPECT_TRUE(CForm->pnNotice->Visible());
  EXPECT_EQ(CForm->pnNotice->Caption(), "Коментарий не сохранён:\nнет места на диске");

  // Room again: the save goes through and the notice goes away.
  CForm->btSave->UserClick();
  EXPECT_EQ(Area(path), Bytes("abcd"));
  EXPECT_FALSE(CForm->pnNotice->Visible());
  EXPECT_EQ(CForm->Caption(), "Коментарии");
  EXPECT_TRUE(Headless().Questions().empty());
}

// With the box ticked every action saves at once. When that save fails, an action that would
// replace the text asks first; No stays with the text, Yes goes on without it. Hiding the window
// keeps the text, so it never asks.
enum class Action { Next, Close, ModeChange, Hide };

struct FailedActionCase {
  const char* name;
  Action action;
  int answer;
};

class FailedSaveActionTest : public CommentSaveFaultTest, public ::testing::WithParamInterface<FailedActionCase> {};

TEST_P(FailedSaveActionTest, TheTextIsGivenUpOnlyWhenTheUserSaysSo) {
  const FailedActionCase& c = GetParam();
  const std::string a = File("a.dgr", "abc");
  const std::string b = File("b.dgr", "xyz");
  Start();
  Open(a);
  Type("d");
  const bool depotMode = MForm->DepotMode();
  Headless().AnswerNextQuestion(c.answer);
  {
    FullDisk full;
    switch (c.action) {
      case Action::Next: MForm->sbNext->UserClick(); break;
      case Action::Close: MForm->UserClose(); break;
      case Action::ModeChange: MForm->rbNB->UserClick(); break;
      case Action::Hide:
        MForm->sbComent->UserClick();
        MForm->sbComent->UserClick();
        break;
    }
  }
  EXPECT_EQ(Area(a), Bytes("abc"));
  const bool asks = c.action != Action::Hide;
  EXPECT_EQ(QuestionTexts(), asks ? std::vector<std::string>{LeaveQuestion} : std::vector<std::string>{});
  const bool stays = !asks || c.answer == IDNO;
  if (stays) {
    EXPECT_EQ(MForm->CurrentFile(), a);
    EXPECT_EQ(CForm->mCmt->Text(), "abcd");
    EXPECT_TRUE(CForm->Modified());
    EXPECT_TRUE(CForm->pnNotice->Visible());
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(MForm->DepotMode(), depotMode);
    EXPECT_EQ(MForm->rbNB->Checked(), depotMode);
  } else if (c.action == Action::Next) {
    EXPECT_EQ(MForm->CurrentFile(), b);
    EXPECT_EQ(CForm->mCmt->Text(), "xyz");
  } else if (c.action == Action::Close) {
    EXPECT_TRUE(Application->Terminated());
  } else {
    EXPECT_EQ(MForm->DepotMode(), !depotMode);
    EXPECT_EQ(CForm->mCmt->Text(), "abc");
  }
  if (!stays) {
    EXPECT_FALSE(CForm->Modified());
    return;
  }
  // The kept text is saved once the disk has room again.
  CForm->btSave->UserClick();
  EXPECT_EQ(Area(a), Bytes("abcd"));
}

INSTANTIATE_TEST_SUITE_P(Actions, FailedSaveActionTest,
                         ::testing::Values(FailedActionCase{"NextStays", Action::Next, IDNO},
                                           FailedActionCase{"NextGoesOn", Action::Next, IDYES},
                                           FailedActionCase{"CloseStays", Action::Close, IDNO},
                                           FailedActionCase{"CloseGoesOn", Action::Close, IDYES},
                                           FailedActionCase{"ModeChangeStays", Action::ModeChange, IDNO},
                                           FailedActionCase{"ModeChangeGoesOn", Action::ModeChange, IDYES},
                                           FailedActionCase{"HideKeeps", Action::Hide, IDYES}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

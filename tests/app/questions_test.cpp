// The questions about an edited comment: what they hold the program to while open, what they are
// asked about, and what the window shows once they are answered.

#include <filesystem>

#include "AppFixture.h"

using platform::forms::IDNO;
using platform::forms::IDYES;
using platform::forms::VK_RIGHT;

namespace {

class QuestionsTest : public AppTest {
protected:
  // Another program writes the file anew: another header and arrays, with its own comment.
  void ChangeElsewhere(const std::string& path, int segments, const std::string& comment) {
    DiagramFile theirs = Diagram(segments, 0, comment);
    theirs.CodeData[0] = 7;
    WriteAllBytes(path, EncodeDiagramFile(theirs));
  }
};

// While the question about the other program's change is open, further presses of >>, keys and
// clicks in both windows do nothing: one question, and the answer goes on with the one step that
// asked it.
TEST_F(QuestionsTest, InputDuringAQuestionStartsNothing) {
  const std::string a = Write("a.dgr", Diagram(100, 0, "abc"));
  const std::string b = Write("b.dgr", Diagram(50, 0, "other"));
  Start();
  Open(a);
  Type("d");
  ChangeElsewhere(a, 100, "theirs");
  Headless().WhileNextModalIsOpen([a] {
    for (int i = 0; i < 5; ++i) MForm->sbNext->UserClick();
    MForm->UserKeyDown(VK_RIGHT);
    CForm->btSave->UserClick();
    CForm->cbSave->UserClick();
    Type("zzz");
    MForm->UserDropFiles({"/tmp/x.dgr"});
    EXPECT_EQ(MForm->CurrentFile(), a);
    EXPECT_EQ(CForm->mCmt->Text(), "abcd");
  });
  Headless().AnswerNextQuestion(IDYES);
  MForm->sbNext->UserClick();

  ASSERT_EQ(Headless().Questions().size(), 1u);
  EXPECT_EQ(Headless().Questions()[0].Caption, "dgrview");
  EXPECT_EQ(CommentArea(a, 64, 100), Bytes("abcd"));
  EXPECT_TRUE(CForm->cbSave->Checked());
  EXPECT_EQ(MForm->CurrentFile(), b);
  EXPECT_EQ(CForm->mCmt->Text(), "other");
}

// With the box unticked, an edit for a file that has gone is not dropped without the question;
// a Yes that cannot save says why and, when the user stays, keeps the text.
TEST_F(QuestionsTest, EditOfAFileThatHasGoneIsAskedAbout) {
  const std::string a = Write("a.dgr", Diagram(100, 0, "abc"));
  Write("b.dgr", Diagram(50));
  Start();
  Open(a);
  CForm->cbSave->UserClick();
  ASSERT_FALSE(CForm->cbSave->Checked());
  Type("d");
  std::filesystem::rename(a, folder.Path("moved.dgr"));

  Headless().AnswerNextQuestion(IDYES);  // save
  Headless().AnswerNextQuestion(IDNO);   // go on without it: no
  MForm->sbNext->UserClick();
  ASSERT_EQ(Headless().Questions().size(), 2u);
  EXPECT_EQ(Headless().Questions()[0].Text, "Коментарий изменён\nно не сохранён.\nСохранить?");
  EXPECT_EQ(Headless().Questions()[1].Text, "Коментарий не сохранён.\nПродолжить без сохранения?");
  EXPECT_EQ(MForm->CurrentFile(), a);
  EXPECT_EQ(CForm->mCmt->Text(), "abcd");
  EXPECT_TRUE(CForm->Modified());
  EXPECT_TRUE(CForm->pnNotice->Visible());
}

// After Yes to writing over another program's change, the window shows the file as it now is:
// their header and arrays, with this comment.
TEST_F(QuestionsTest, SavingOverAChangeShowsTheirFileWithThisComment) {
  const std::string a = Write("a.dgr", Diagram(100, 0, "abc"));
  Start();
  Open(a);
  MForm->cbZoom->UserSelect(1);
  Type("d");
  ChangeElsewhere(a, 120, "theirs");
  Headless().AnswerNextQuestion(IDYES);
  CForm->btSave->UserClick();

  ASSERT_EQ(CommentArea(a, 64, 120), Bytes("abcd"));
  EXPECT_EQ(MForm->SegmentCount(), 120);
  EXPECT_EQ(MForm->Arrays().CodeData[0], 7);
  EXPECT_EQ(MForm->Zoom(), 2);
  EXPECT_EQ(CForm->mCmt->Text(), "abcd");
  EXPECT_FALSE(CForm->Modified());
  // The window's own write is no change for the watch.
  Headless().Advance(3000);
  EXPECT_EQ(Headless().Questions().size(), 1u);
}

// A cancelled open dialog leaves the folder list and its buttons as they were.
TEST_F(QuestionsTest, CancelledOpenDialogKeepsBrowsing) {
  const std::string a = Write("a.dgr", Diagram(100));
  Write("b.dgr", Diagram(50));
  Start();
  Open(a);
  ASSERT_TRUE(MForm->sbNext->Enabled());
  Headless().CancelNextDialog();
  MForm->sbFOpen->UserClick();
  EXPECT_TRUE(MForm->sbPrev->Enabled());
  EXPECT_TRUE(MForm->sbNext->Enabled());
  MForm->sbNext->UserClick();
  EXPECT_EQ(MForm->SegmentCount(), 50);
}

}  // namespace

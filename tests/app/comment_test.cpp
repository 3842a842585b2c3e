/*
 * Drives the viewer's comment window through the AppTest fixture. Each test writes a diagram file
 * with a known comment, starts the app and opens the file. It then acts as the user by typing,
 * clicking save or the comment speed button, closing windows, opening other files or changing
 * mode. Finally it checks the window's text, caption and modified state, and the bytes read back
 * from the file's comment area. Headless() hands out scripted answers in the order questions are
 * asked and records every question, so a test can queue spare answers and then check how many were
 * used. The unsaved-edit marker is the asterisk that ends the caption.
 */
#include "AppFixture.h"
#include "platform/system/Files.h"

using platform::forms::IDNO;
using platform::forms::IDYES;
using platform::system::FileHandle;
using platform::system::FileOpen;
using platform::system::fmOpenRead;

namespace {

// The question asked when a modified window is hidden with cbSave unchecked; the parametrised hide
// test compares every recorded question with it.
constexpr const char* Question = "Коментарий изменён\nно не сохранён.\nСохранить?";

// Windows-1251 bytes of "Привет".
const std::vector<std::uint8_t> Privet{0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2};

class CommentTest : public AppTest {
protected:
  // A 100-segment file with a 64-byte header and the given comment.
  std::string File(const std::string& name, const std::string& comment) {
    // Area reads 100 segments after a 64-byte header, so the count here and the numbers in Area
    // must stay in step or Area reads the wrong span.
    return Write(name, Diagram(100, 0, comment));
  }
  std::vector<std::uint8_t> Area(const std::string& path) { return CommentArea(path, 64, 100); }
};

TEST_F(CommentTest, LoadingACommentShowsTheWindowCleanWithoutTouchingTheButton) {
  const std::string path = File("a.dgr", "Привет\nмир");
  Start();
  Open(path);
  EXPECT_TRUE(CForm->Visible());
  EXPECT_EQ(CForm->mCmt->Text(), "Привет\r\nмир");
  EXPECT_EQ(CForm->Caption(), "Коментарии");
  EXPECT_FALSE(CForm->Modified());
  EXPECT_FALSE(MForm->sbComent->Down());

  // The next click only brings the button into line; the one after hides the window.
  MForm->sbComent->UserClick();
  EXPECT_TRUE(MForm->sbComent->Down());
  EXPECT_TRUE(CForm->Visible());
  MForm->sbComent->UserClick();
  EXPECT_FALSE(MForm->sbComent->Down());
  EXPECT_FALSE(CForm->Visible());
}

TEST_F(CommentTest, TypingMarksOnceAndSaveWritesTheTrimmedCrLfText) {
  const std::string path = File("a.dgr", "old comment that is longer");
  Start();
  Open(path);
  // A spaces-only edit already sets the marker, even though trimming would leave nothing of it in
  // the file.
  CForm->mCmt->UserEdit("  ");
  EXPECT_EQ(CForm->Caption(), "Коментарии*");
  Type("Привет\nмир\n\n");
  // More typing keeps a single asterisk: the marker is set once, not added per change.
  EXPECT_EQ(CForm->Caption(), "Коментарии*");
  EXPECT_TRUE(CForm->Modified());

  CForm->btSave->UserClick();
  // The stored comment is the Privet bytes followed by the five listed bytes. The two leading
  // spaces and the trailing blank lines never reach the file. The new text is shorter than the old
  // comment, so none of the old tail may remain.
  std::vector<std::uint8_t> expected = Privet;
  for (std::uint8_t b : {0x0D, 0x0A, 0xEC, 0xE8, 0xF0}) expected.push_back(b);
  EXPECT_EQ(Area(path), expected);
  EXPECT_EQ(CForm->Caption(), "Коментарии");
  EXPECT_FALSE(CForm->Modified());
  // The editor keeps the text exactly as typed, untrimmed and with bare \n breaks; only the copy
  // in the file is trimmed.
  EXPECT_EQ(CForm->mCmt->Text(), "  Привет\nмир\n\n");
}

TEST_F(CommentTest, SaveWithoutChangeWritesAndSpacesOnlyEmptyTheArea) {
  const std::string path = File("a.dgr", "abc");
  Start();
  Open(path);
  // A save without any edit still writes, and the area reads back unchanged.
  CForm->btSave->UserClick();
  EXPECT_EQ(Area(path), Bytes("abc"));
  CForm->mCmt->UserEdit(" \n \t\n");
  CForm->btSave->UserClick();
  // Text of only spaces, tabs and newlines saves as an empty area. The file keeps its size: 64
  // header bytes plus 300 for the 100 segments, 3 bytes per segment.
  EXPECT_TRUE(Area(path).empty());
  EXPECT_EQ(ReadAllBytes(path).size(), 64u + 300u);
  EXPECT_EQ(CForm->Caption(), "Коментарии");
}

TEST_F(CommentTest, WithoutAFileTheButtonSpringsBackAndSaveKeepsTheMarker) {
  Start();
  // With no file shown, the speed button springs back up and the window stays hidden.
  MForm->sbComent->UserClick();
  EXPECT_FALSE(MForm->sbComent->Down());
  EXPECT_FALSE(CForm->Visible());
  Type("x");
  // Save has no file to write into, so the asterisk and Modified both stay set.
  CForm->btSave->UserClick();
  EXPECT_EQ(CForm->Caption(), "Коментарии*");
  EXPECT_TRUE(CForm->Modified());
}

struct HideCase {
  const char* name;
  // Checked or unchecked before the typing; when checked, hiding saves without asking.
  bool alwaysSave;
  std::vector<int> answers;  // scripted answers to the questions, in order
  // How many questions hiding must ask; saved tells whether the area must end as abcd or stay abc.
  int questions;
  bool saved;
};

class HideTest : public CommentTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HideTest, HidingAModifiedWindowSavesOrAsks) {
  const std::string path = File("a.dgr", "abc");
  Start();
  Open(path);
  CForm->cbSave->SetChecked(GetParam().alwaysSave);
  Type("d");
  // Answers are queued before the clicks because the question comes during the second click.
  for (int answer : GetParam().answers) Headless().AnswerNextQuestion(answer);
  MForm->sbComent->UserClick();  // into line with the shown window
  MForm->sbComent->UserClick();  // released: hides
  EXPECT_FALSE(CForm->Visible());
  ASSERT_EQ(int(Headless().Questions().size()), GetParam().questions);
  for (const auto& question : Headless().Questions()) {
    EXPECT_EQ(question.Text, Question);
    EXPECT_EQ(question.Caption, "dgrview");
    // Flags, caption and a null owner are expected to be the same for every question asked.
    EXPECT_EQ(question.Flags, 0x24u);
    EXPECT_EQ(question.Owner, nullptr);
  }
  EXPECT_EQ(Area(path), GetParam().saved ? Bytes("abcd") : Bytes("abc"));
  // No gives the edit up: the window holds the file's comment again.
  EXPECT_EQ(CForm->mCmt->Text(), GetParam().saved ? "abcd" : "abc");
  EXPECT_FALSE(CForm->Modified());
  EXPECT_EQ(CForm->Caption(), "Коментарии");
}

// Always-save writes without a question, Yes writes after one question, and No asks once and keeps
// the file as it was; each instance is named from its case's name field.
INSTANTIATE_TEST_SUITE_P(Flows, HideTest,
                         ::testing::Values(HideCase{"AlwaysSave", true, {}, 0, true},
                                           HideCase{"AskedYes", false, {IDYES}, 1, true},
                                           HideCase{"AskedNo", false, {IDNO}, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommentTest, CloseButtonOfTheCommentWindowActsLikeReleasingTheButton) {
  const std::string path = File("a.dgr", "abc");
  Start();
  Open(path);
  MForm->sbComent->UserClick();
  ASSERT_TRUE(MForm->sbComent->Down());
  Type("d");
  // Closing the comment window itself releases the speed button and writes the edit, with cbSave
  // as it starts.
  CForm->UserClose();
  EXPECT_FALSE(CForm->Visible());
  EXPECT_FALSE(MForm->sbComent->Down());
  EXPECT_EQ(Area(path), Bytes("abcd"));
}

TEST_F(CommentTest, OpeningAnotherFileSavesIntoTheOldOneFirstOrAsksBeforeTheDialog) {
  const std::string a = File("a.dgr", "abc");
  const std::string b = File("b.dgr", "");
  Start();
  Open(a);
  Type("d");
  // cbSave is left as it starts, so leaving a.dgr writes its edit before b.dgr is loaded.
  Open(b);
  EXPECT_EQ(Area(a), Bytes("abcd"));
  EXPECT_TRUE(Area(b).empty());

  Open(a);
  CForm->cbSave->SetChecked(false);
  Type("e");
  Headless().AnswerNextQuestion(IDYES);
  // The question comes before the open dialog, so Yes writes into a.dgr even though the dialog is
  // then cancelled, and only one question is asked.
  Headless().CancelNextDialog();
  MForm->sbFOpen->UserClick();
  EXPECT_EQ(Headless().Questions().size(), 1u);
  EXPECT_EQ(Area(a), Bytes("abcde"));
}

TEST_F(CommentTest, LoadingAFileWithoutCommentAsksOnceAndLeavesAnEmptyCleanEditor) {
  const std::string a = File("a.dgr", "abc");
  const std::string b = File("b.dgr", "");
  Start();
  Open(a);
  CForm->cbSave->SetChecked(false);
  Type("d");
  Headless().AnswerNextQuestion(IDNO);  // before leaving a.dgr
  // This answer must stay unused: loading b.dgr, which has no comment, must not ask a second time.
  Headless().AnswerNextQuestion(IDYES);
  Open(b);
  EXPECT_EQ(Headless().Questions().size(), 1u);
  // A file without a comment leaves the window hidden and its editor empty and clean.
  EXPECT_FALSE(CForm->Visible());
  EXPECT_EQ(Area(a), Bytes("abc"));
  EXPECT_EQ(CForm->mCmt->Text(), "");
  EXPECT_FALSE(CForm->Modified());

  // Shown again for the new file, its save writes nothing of the other file's edit.
  MForm->sbComent->UserClick();
  EXPECT_TRUE(CForm->Visible());
  CForm->btSave->UserClick();
  EXPECT_TRUE(Area(b).empty());
}

TEST_F(CommentTest, ModeChangeRunsThePendingStepBeforeReloadingTheComment) {
  const std::string a = File("a.dgr", "abc");
  Start();
  Open(a);
  CForm->cbSave->SetChecked(false);
  Type("zzz");
  Headless().AnswerNextQuestion(IDNO);
  // Switching mode with rbNB first runs the pending hide step, answered No here, and then reloads
  // the comment from the file. The edit is dropped and the caption comes back clean.
  MForm->rbNB->UserClick();
  EXPECT_EQ(Headless().Questions().size(), 1u);
  EXPECT_EQ(CForm->mCmt->Text(), "abc");
  EXPECT_EQ(CForm->Caption(), "Коментарии");
  EXPECT_EQ(Area(a), Bytes("abc"));
}

TEST_F(CommentTest, CommentAreaStartingWithZeroShowsAnEmptyCleanWindow) {
  DiagramFile diagram = Diagram(100);
  // The area begins with a zero byte, so none of the bytes after it are shown, yet the window
  // still appears.
  diagram.Comment = {0, 'a', 'b'};
  const std::string path = Write("a.dgr", diagram);
  Start();
  Open(path);
  EXPECT_TRUE(CForm->Visible());
  EXPECT_EQ(CForm->mCmt->Text(), "");
  EXPECT_EQ(CForm->Caption(), "Коментарии");
}

TEST_F(CommentTest, ClosingWithTheWindowShownAsksOnce) {
  const std::string path = File("a.dgr", "abc");
  Start();
  Open(path);
  CForm->cbSave->SetChecked(false);
  Type("d");
  Headless().AnswerNextQuestion(IDNO);
  // A spare No would answer a second question and be counted, so a count of one through both close
  // and form destruction proves only one was asked.
  Headless().AnswerNextQuestion(IDNO);
  MForm->UserClose();
  EXPECT_EQ(Headless().Questions().size(), 1u);
  Application->DestroyForms();
  EXPECT_EQ(Headless().Questions().size(), 1u);
  EXPECT_EQ(Area(path), Bytes("abc"));
}

TEST_F(CommentTest, EditorRefusesCharactersTheFileCannotHold) {
  Start();
  // Only characters the file's encoding can hold stay in the editor: here a and the euro sign are
  // kept, and the CJK character and emoji are dropped.
  Type("a€b中c😀");
  EXPECT_EQ(CForm->mCmt->Text(), "a€bc");
}

TEST_F(CommentTest, UnwritableFileKeepsTheMarker) {
  const std::string path = File("a.dgr", "abc");
  Start();
  Open(path);
  Type("d");
  // Saving while this read handle is open is expected to fail: the marker stays and the area keeps
  // abc. The handle is closed before Area reads the file.
  FileHandle handle = FileOpen(path, fmOpenRead).TakeHandle();
  ASSERT_TRUE(handle.IsOpen());
  CForm->btSave->UserClick();
  handle.Close();
  EXPECT_EQ(CForm->Caption(), "Коментарии*");
  EXPECT_EQ(Area(path), Bytes("abc"));
}

}  // namespace

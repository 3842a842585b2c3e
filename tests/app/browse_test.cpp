/*
 * Tests the stepping through the diagram files of the shown file's folder, by the step buttons and
 * keys of the diagram window. Each test writes files into the fixture's folder, starts the
 * application, opens one file and then steps, checking the window caption, the listed files, the
 * current index, the notice and what becomes of a typed comment. Each file gets its own segment
 * count, so a loaded file differs from the others.
 */
#include <filesystem>

#include "AppFixture.h"

using platform::forms::IDNO;
using platform::forms::VK_LEFT;
using platform::forms::VK_NEXT;
using platform::forms::VK_PRIOR;
using platform::forms::VK_RIGHT;

namespace {

// The step helpers click the buttons as a user would, so each step runs the same pending-comment
// step as a real click.
class BrowseTest : public AppTest {
protected:
  // Files of distinct segment counts, so the shown one can be told by its count.
  std::string File(const std::string& name, int segments) { return Write(name, Diagram(segments, 0, "x")); }
  static void Next() { MForm->sbNext->UserClick(); }
  static void Prev() { MForm->sbPrev->UserClick(); }
  static std::string Shown() { return MForm->Caption(); }
  // The caption of the window while the named file is shown; without a file the caption is the
  // bare prefix.
  static std::string CaptionOf(const std::string& name) { return "ДИАГРАММА ДАТЧИКА : " + name; }
};

// Only the three .dgr names are listed, whatever their letter case, and they sort by name ignoring
// case, so B.dgr is at index 1. Next from the last entry wraps to the first, and Prev from the
// first wraps to the last.
TEST_F(BrowseTest, StepsThroughTheFolderInNameOrderWithWrapAround) {
  File("a.dgr", 10);
  const std::string b = File("B.dgr", 20);
  File("c.DGR", 30);
  File("notes.txt", 40);
  Start();
  Open(b);
  EXPECT_EQ(MForm->FileList().size(), 3u);
  EXPECT_EQ(MForm->CurrentIndex(), 1);
  Next();
  EXPECT_EQ(Shown(), CaptionOf("c.DGR"));
  Next();
  EXPECT_EQ(Shown(), CaptionOf("a.dgr"));
  EXPECT_EQ(MForm->CurrentFile(), folder.Path("a.dgr"));
  Prev();
  EXPECT_EQ(Shown(), CaptionOf("c.DGR"));
  Prev();
  EXPECT_EQ(Shown(), CaptionOf("B.dgr"));
}

// With saving left ticked, the typed "y" is written into a.dgr before the same file is reloaded,
// so the reloaded comment reads "xy".
TEST_F(BrowseTest, SingleFileShowsItselfAgainAfterThePendingCommentStep) {
  const std::string a = File("a.dgr", 10);
  Start();
  Open(a);
  Type("y");
  Next();
  EXPECT_EQ(Shown(), CaptionOf("a.dgr"));
  EXPECT_EQ(CommentArea(a, 64, 10), Bytes("xy"));
  EXPECT_EQ(CForm->mCmt->Text(), "xy");
}

// A removed file and a folder named like a diagram both keep their places in the list. Stepping
// onto either moves the index and shows a notice giving the reason. The next file that loads hides
// the notice again.
TEST_F(BrowseTest, VanishedFilesAndSubFoldersAreSteppedOnWithANotice) {
  const std::string a = File("a.dgr", 10);
  const std::string b = File("b.dgr", 20);
  File("d.dgr", 40);
  std::filesystem::create_directory(folder.Path("c.dgr"));
  Start();
  Open(a);
  ASSERT_EQ(MForm->FileList().size(), 4u);
  std::filesystem::remove(b);
  Next();
  EXPECT_EQ(MForm->CurrentIndex(), 1);
  EXPECT_EQ(Shown(), "ДИАГРАММА ДАТЧИКА");
  EXPECT_EQ(MForm->CurrentFile(), b);
  EXPECT_EQ(MForm->stNotice->Caption(), "Файл не показан: такого файла нет.\nb.dgr");
  Next();
  EXPECT_EQ(MForm->CurrentIndex(), 2);
  EXPECT_EQ(Shown(), "ДИАГРАММА ДАТЧИКА");
  EXPECT_EQ(MForm->stNotice->Caption(), "Файл не показан: это папка, а не файл.\nc.dgr");
  Next();
  EXPECT_EQ(Shown(), CaptionOf("d.dgr"));
  EXPECT_FALSE(MForm->stNotice->Visible());
}

// G1.dgr matches no entry, so the index 7 from the big folder stays while the list holds 3. From
// there Next and Prev both land on entry 0.
TEST_F(BrowseTest, AnUnmatchedNameKeepsTheIndexWhichWrapsFromOutsideTheList) {
  std::filesystem::create_directory(folder.Path("big"));
  std::filesystem::create_directory(folder.Path("small"));
  for (int i = 0; i < 10; ++i) File("big/f" + std::to_string(i) + ".dgr", 10 + i);
  for (int i = 0; i < 3; ++i) File("small/g" + std::to_string(i) + ".dgr", 50 + i);
  Start();
  Open(folder.Path("big/f7.dgr"));
  ASSERT_EQ(MForm->CurrentIndex(), 7);

  // The name differs from the listed one in letter case only: no entry matches.
  Open(folder.Path("small/G1.dgr"));
  EXPECT_EQ(MForm->FileList().size(), 3u);
  EXPECT_EQ(MForm->CurrentIndex(), 7);
  EXPECT_TRUE(MForm->sbNext->Enabled());
  Next();
  EXPECT_EQ(MForm->CurrentIndex(), 0);
  EXPECT_EQ(Shown(), CaptionOf("g0.dgr"));

  Open(folder.Path("big/f7.dgr"));
  Open(folder.Path("small/missing.dgr"));
  Prev();
  EXPECT_EQ(MForm->CurrentIndex(), 0);
  EXPECT_EQ(Shown(), CaptionOf("g0.dgr"));
}

TEST_F(BrowseTest, AFolderWithoutDiagramsLeavesSteppingDisabled) {
  std::filesystem::create_directory(folder.Path("empty"));
  const std::string a = File("a.dgr", 10);
  Start();
  Open(a);
  Open(folder.Path("empty/none.dgr"));
  EXPECT_FALSE(MForm->sbNext->Enabled());
  EXPECT_FALSE(MForm->sbPrev->Enabled());
  Next();
  EXPECT_EQ(Shown(), "ДИАГРАММА ДАТЧИКА");
  EXPECT_TRUE(MForm->stNotice->Visible());
}

// With saving unticked, exactly one question comes, and No still steps on while leaving a's
// comment as it was.
TEST_F(BrowseTest, UnsavedCommentIsAskedAboutFirstAndNoStillSteps) {
  const std::string a = File("a.dgr", 10);
  File("b.dgr", 20);
  Start();
  Open(a);
  CForm->cbSave->SetChecked(false);
  Type("y");
  Headless().AnswerNextQuestion(IDNO);
  Next();
  EXPECT_EQ(Headless().Questions().size(), 1u);
  EXPECT_EQ(Shown(), CaptionOf("b.dgr"));
  EXPECT_EQ(CommentArea(a, 64, 10), Bytes("x"));
}

TEST_F(BrowseTest, ArrowAndPageKeysStepLikeTheButtons) {
  File("a.dgr", 10);
  const std::string b = File("b.dgr", 20);
  File("c.dgr", 30);
  Start();
  // Before any file is shown, the key does nothing.
  MForm->UserKeyDown(VK_RIGHT);
  EXPECT_EQ(Shown(), "ДИАГРАММА ДАТЧИКА");
  Open(b);
  MForm->UserKeyDown(VK_RIGHT);
  EXPECT_EQ(Shown(), CaptionOf("c.dgr"));
  MForm->UserKeyDown(VK_NEXT);
  EXPECT_EQ(Shown(), CaptionOf("a.dgr"));
  MForm->UserKeyDown(VK_LEFT);
  EXPECT_EQ(Shown(), CaptionOf("c.dgr"));
  MForm->UserKeyDown(VK_PRIOR);
  EXPECT_EQ(Shown(), CaptionOf("b.dgr"));
}

}  // namespace

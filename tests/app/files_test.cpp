/*
 * Covers how the viewer picks, reloads and watches diagram files, using the AppTest fixture. It
 * drops files onto either window, reloads with F5, and runs the timed look that notices changed,
 * vanished and returning files. Files get different segment counts, so the file shown can be told
 * from SegmentCount or the caption. Headless().Advance moves the test clock, so the once-a-second
 * watch runs without real waiting. Whenever another file is shown, the comment edit is saved
 * first; if that save fails, a question lets the user stay.
 */
#include <filesystem>

#include "AppFixture.h"

using platform::forms::IDNO;
using platform::forms::VK_F5;

namespace {

class FilesTest : public AppTest {
protected:
  // Files of distinct segment counts, so the shown one can be told by its count.
  std::string File(const std::string& name, int segments, const std::string& comment = "x") {
    return Write(name, Diagram(segments, 0, comment));
  }
  static std::string CaptionOf(const std::string& name) { return "ДИАГРАММА ДАТЧИКА : " + name; }
  static void Reload() { MForm->UserKeyDown(VK_F5); }
};

struct DropCase {
  const char* name;
  std::vector<std::string> dropped;  // names in the scratch folder
  // When true the drop goes to CForm instead of MForm, and the outcome must be the same.
  bool ontoCommentWindow;
  const char* shown;                 // "" when the drop leaves a.dgr shown
};

class DropTest : public FilesTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, OpensTheFirstDiagramFileAndListsItsFolder) {
  const DropCase& c = GetParam();
  const std::string a = File("a.dgr", 10);
  std::filesystem::create_directory(folder.Path("sub"));
  File("sub/b.DGR", 20);
  File("sub/c.dgr", 30);
  File("sub/d.dgr", 40);
  File("sub/notes.txt", 50);
  Start();
  Open(a);
  std::vector<std::string> paths;
  for (const std::string& name : c.dropped) paths.push_back(folder.Path(name));
  (c.ontoCommentWindow ? static_cast<platform::forms::TForm*>(CForm) : MForm)->UserDropFiles(paths);
  // An empty shown name means the drop held no .dgr file: a.dgr stays shown and the list holds
  // only it.
  if (*c.shown == '\0') {
    EXPECT_EQ(MForm->Caption(), CaptionOf("a.dgr"));
    EXPECT_EQ(MForm->FileList().size(), 1u);
  } else {
    EXPECT_EQ(MForm->Caption(), CaptionOf(c.shown));
    EXPECT_EQ(MForm->CurrentFile(), folder.Path(std::string("sub/") + c.shown));
    // Three files: the .dgr files in sub, whatever the case of their extension; notes.txt is left
    // out.
    EXPECT_EQ(MForm->FileList().size(), 3u);
    EXPECT_TRUE(MForm->sbNext->Enabled());
  }
}

// FirstDiagramOfMany picks d.dgr because it is the first diagram in drop order, not in name order.
// A dropped folder is passed over like any file that is not a diagram.
INSTANTIATE_TEST_SUITE_P(
    Drops, DropTest,
    testing::Values(DropCase{"One", {"sub/c.dgr"}, false, "c.dgr"},
                    DropCase{"FirstDiagramOfMany", {"sub/notes.txt", "sub/d.dgr", "sub/b.DGR"}, false, "d.dgr"},
                    DropCase{"AnyLetterCase", {"sub/b.DGR"}, false, "b.DGR"},
                    DropCase{"OntoTheCommentWindow", {"sub/notes.txt", "sub/c.dgr"}, true, "c.dgr"},
                    DropCase{"NoDiagramIsPassedOver", {"sub/notes.txt", "sub"}, false, ""},
                    DropCase{"NoDiagramOntoTheCommentWindow", {"sub/notes.txt"}, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, ADropSavesThePendingCommentFirstOrStaysWhenTheUserDoes) {
  const std::string a = File("a.dgr", 10);
  const std::string b = File("b.dgr", 20);
  Start();
  Open(a);
  Type("y");
  // The drop writes a.dgr's edit before switching; CommentArea reads its 10 segments after the
  // 64-byte header.
  MForm->UserDropFiles({b});
  EXPECT_EQ(CommentArea(a, 64, 10), Bytes("xy"));
  EXPECT_EQ(MForm->Caption(), CaptionOf("b.dgr"));

  // The save fails (the file became a folder) and the user stays with the text.
  Type("z");
  std::filesystem::remove(b);
  std::filesystem::create_directory(b);
  // No to the continue-without-saving question keeps b.dgr shown, with the edited text still in
  // the editor.
  Headless().AnswerNextQuestion(IDNO);
  MForm->UserDropFiles({a});
  ASSERT_EQ(Headless().Questions().size(), 1u);
  EXPECT_EQ(Headless().Questions()[0].Text, "Коментарий не сохранён.\nПродолжить без сохранения?");
  EXPECT_EQ(MForm->CurrentFile(), b);
  EXPECT_EQ(CForm->mCmt->Text(), "xz");
}

// F5 reads the file again with the zoom and the pan as they were.
TEST_F(FilesTest, F5ShowsTheFileAnewKeepingZoomAndPan) {
  const std::string a = File("a.dgr", 300, "old");
  Start();
  Open(a);
  // Selecting item 2 gives zoom 4, as the check below expects; F5 must keep the zoom, the scroll
  // position and the layer offset.
  MForm->cbZoom->UserSelect(2);
  MForm->sbShift->UserSetPosition(500);
  const int left = MForm->imCode->Left();
  // The file is rewritten with a new comment, which F5 must pick up.
  File("a.dgr", 300, "new text");
  Reload();
  EXPECT_EQ(CForm->mCmt->Text(), "new text");
  EXPECT_EQ(MForm->Zoom(), 4);
  EXPECT_EQ(MForm->sbShift->Position(), 500);
  EXPECT_EQ(MForm->imCode->Left(), left);
}

TEST_F(FilesTest, F5SavesAnEditedCommentFirstAndDoesNothingBeforeAnyFile) {
  Start();
  // Before any file is open, F5 does nothing and the caption stays the bare title.
  Reload();
  EXPECT_EQ(MForm->Caption(), "ДИАГРАММА ДАТЧИКА");
  const std::string a = File("a.dgr", 10);
  Open(a);
  Type("y");
  // The reload writes the edit first, so the comment read back is the saved xy and the window is
  // clean.
  Reload();
  EXPECT_EQ(CommentArea(a, 64, 10), Bytes("xy"));
  EXPECT_EQ(CForm->mCmt->Text(), "xy");
  EXPECT_FALSE(CForm->Modified());
}

class WatchTest : public FilesTest {
protected:
  // The comment window is hidden by the user; a load shows it again, so it tells a reload.
  void OpenWithCommentWindowHidden(const std::string& path) {
    Open(path);
    CForm->UserClose();
    ASSERT_FALSE(CForm->Visible());
  }
};

TEST_F(WatchTest, AChangedFileIsShownAnewWithinASecond) {
  const std::string a = File("a.dgr", 300, "old");
  Start();
  OpenWithCommentWindowHidden(a);
  // Item 1 gives zoom 2.
  MForm->cbZoom->UserSelect(1);
  MForm->sbShift->UserSetPosition(200);
  // Three seconds with no change bring no reload, so the window stays hidden.
  Headless().Advance(3000);
  EXPECT_FALSE(CForm->Visible());
  File("a.dgr", 300, "changed");
  // Within one second of the rewrite the watch reloads. The window shows again with the new
  // comment, and zoom and pan are kept.
  Headless().Advance(1000);
  EXPECT_TRUE(CForm->Visible());
  EXPECT_EQ(CForm->mCmt->Text(), "changed");
  EXPECT_EQ(MForm->Zoom(), 2);
  EXPECT_EQ(MForm->sbShift->Position(), 200);
}

TEST_F(WatchTest, TheViewersOwnSaveIsNoChange) {
  const std::string a = File("a.dgr", 10);
  Start();
  Open(a);
  Type("y");
  CForm->btSave->UserClick();
  ASSERT_EQ(CommentArea(a, 64, 10), Bytes("xy"));
  CForm->UserClose();
  // The write made by the viewer's own save does not count as an outside change, so the window
  // stays hidden.
  Headless().Advance(3000);
  EXPECT_FALSE(CForm->Visible());
}

// The change waits for the edit: saving it asks about the other program's change.
TEST_F(WatchTest, NoReloadWhileTheCommentIsEdited) {
  const std::string a = File("a.dgr", 10);
  Start();
  Open(a);
  Type("y");
  File("a.dgr", 10, "theirs");
  // While an edit is pending, the outside rewrite is held back: the editor keeps xy and nothing is
  // asked.
  Headless().Advance(3000);
  EXPECT_EQ(CForm->mCmt->Text(), "xy");
  EXPECT_TRUE(Headless().Questions().empty());
  Headless().AnswerNextQuestion(platform::forms::IDYES);
  // Yes writes the comment over the outside change; the watch then finds nothing new to reload.
  CForm->btSave->UserClick();
  ASSERT_EQ(Headless().Questions().size(), 1u);
  EXPECT_EQ(Headless().Questions()[0].Text, "Файл изменён другой программой.\nЗаписать коментарий поверх\nего изменений?");
  EXPECT_EQ(CommentArea(a, 64, 10), Bytes("xy"));
  CForm->UserClose();
  Headless().Advance(3000);
  EXPECT_FALSE(CForm->Visible());
}

TEST_F(WatchTest, AVanishedFileIsToldOnceAndShownAgainWhenItComesBack) {
  const std::string a = File("a.dgr", 10);
  Start();
  Open(a);
  std::filesystem::remove(a);
  // A missing file is reported in a notice on the main window rather than by a question.
  Headless().Advance(1000);
  EXPECT_EQ(MForm->stNotice->Caption(), "Файл не показан: такого файла нет.\na.dgr");
  EXPECT_TRUE(MForm->stNotice->Visible());
  File("a.dgr", 20, "back");
  // When the file comes back, with 20 segments, it is loaded again and the notice is hidden.
  Headless().Advance(1000);
  EXPECT_FALSE(MForm->stNotice->Visible());
  EXPECT_EQ(MForm->SegmentCount(), 20);
  EXPECT_EQ(CForm->mCmt->Text(), "back");
}

}  // namespace

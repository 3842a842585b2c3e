#include "AppFixture.h"

#include "view/Curves.h"

using platform::graphics::clAqua;

namespace {

class ReferenceTest : public AppTest {
protected:
  // The shown file: sensor code 100 + k % 7 on segment k; the reference: 90 everywhere.
  void StartWithFile(int segments = 256) {
    DiagramFile shown = Diagram(segments);
    for (int k = 0; k < segments; ++k) shown.CodeData[std::size_t(k)] = std::uint8_t(100 + k % 7);
    Start();
    Open(Write("shown.dgr", shown));
  }
  std::string ReferenceFile(int segments, const std::string& name = "ref.dgr") {
    DiagramFile reference = Diagram(segments);
    for (auto& code : reference.CodeData) code = 90;
    return Write(name, reference);
  }
  static void PickReference(const std::string& path) {
    Headless().ChooseInNextDialog(path);
    MForm->sbRef->UserClick();
  }
  static bool ReferenceShown() { return MForm->imRef->HasPicture(); }
};

// The button waits for a shown file, and a failed load disables it again.
TEST_F(ReferenceTest, TheButtonWorksWhileAFileIsShown) {
  Start();
  EXPECT_FALSE(MForm->sbRef->Enabled());
  Open(Write("shown.dgr", Diagram(256)));
  EXPECT_TRUE(MForm->sbRef->Enabled());
  EXPECT_FALSE(MForm->LabelRef->Visible());
  Open(folder.Path("gone.dgr"));
  EXPECT_FALSE(MForm->sbRef->Enabled());
}

TEST_F(ReferenceTest, ThePickedFileIsDrawnOverThePlotAndReadOutUntilCleared) {
  StartWithFile();
  PickReference(ReferenceFile(256));
  ASSERT_TRUE(MForm->HasReference());
  EXPECT_TRUE(MForm->sbRef->Down());
  EXPECT_TRUE(ReferenceShown());
  EXPECT_EQ(MForm->imRef->Width(), MForm->imCode->Width());
  EXPECT_TRUE(MForm->LabelRef->Visible());
  EXPECT_TRUE(MForm->stRVal->Visible());
  // Code 90 lies on row 292 - 90: the reference's dots in its colour, every other column.
  const auto& picture = MForm->imRef->Picture();
  const int left = MForm->Geometry().LeftMargin;
  int dots = 0;
  for (int x = left; x < left + 30; ++x) {
    const auto pixel = picture.Pixel(x, 202);
    EXPECT_EQ(pixel, (x + 202) % 2 == 0 ? dgr::ReferenceCurve.Color : clAqua) << x;
    dots += pixel == dgr::ReferenceCurve.Color;
  }
  EXPECT_EQ(dots, 15);

  // The read-out: segment 4 (x 16 + 3 * 3) has code 103, the reference 90.
  MForm->imBlank->MouseMove(25, 100);
  EXPECT_EQ(MForm->stSeg->Caption(), "4");
  EXPECT_EQ(MForm->stRVal->Caption(), "90 (+13)");

  // Ctrl+R takes it away.
  int key = 'R';
  EXPECT_TRUE(MForm->UserKeyDown(key, platform::forms::ssCtrl));
  EXPECT_FALSE(MForm->HasReference());
  EXPECT_FALSE(MForm->sbRef->Down());
  EXPECT_FALSE(ReferenceShown());
  EXPECT_FALSE(MForm->stRVal->Visible());
  EXPECT_EQ(Headless().DialogRuns().size(), 2u);
}

struct RefusalCase {
  const char* name;
  int segments;          // of the reference; 0 for a missing file
  const char* notice;
};

class ReferenceRefusalTest : public ReferenceTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ReferenceRefusalTest, IsToldOverThePlotAndChangesNothing) {
  const RefusalCase& c = GetParam();
  StartWithFile();
  const std::string path = c.segments ? ReferenceFile(c.segments) : folder.Path("none.dgr");
  PickReference(path);
  EXPECT_FALSE(MForm->HasReference());
  EXPECT_FALSE(MForm->sbRef->Down());
  EXPECT_FALSE(ReferenceShown());
  EXPECT_TRUE(MForm->stNotice->Visible());
  EXPECT_EQ(MForm->stNotice->Caption(), c.notice);
  // The shown file stays as it was, and the notice leaves at the next load.
  EXPECT_TRUE(MForm->imCode->HasPicture());
  EXPECT_EQ(MForm->SegmentCount(), 256);
  Open(folder.Path("shown.dgr"));
  EXPECT_FALSE(MForm->stNotice->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReferenceRefusalTest,
    ::testing::Values(RefusalCase{"OtherCount", 512, "Эталон не показан: в нём 512 сегм., а в показанном файле 256.\nref.dgr"},
                      RefusalCase{"Missing", 0, "Эталон не показан: такого файла нет.\nnone.dgr"}),
    [](const auto& info) { return std::string(info.param.name); });

// Leafing through the folder keeps the reference while the files have its count, and takes it
// away, saying so, at the first that has another.
TEST_F(ReferenceTest, StaysForFilesOfItsCountOnly) {
  StartWithFile();
  Write("shown2.dgr", Diagram(256));
  Write("shown3.dgr", Diagram(300));
  PickReference(ReferenceFile(256, "a-ref.dgr"));
  ASSERT_TRUE(MForm->HasReference());
  Open(folder.Path("shown2.dgr"));
  EXPECT_TRUE(MForm->HasReference());
  EXPECT_TRUE(ReferenceShown());
  Open(folder.Path("shown3.dgr"));
  EXPECT_FALSE(MForm->HasReference());
  EXPECT_FALSE(ReferenceShown());
  EXPECT_EQ(MForm->stNotice->Caption(), "Эталон убран: в показанном файле 300 сегм., а в эталоне 256.");
  EXPECT_TRUE(MForm->stNotice->Visible());
}

}  // namespace

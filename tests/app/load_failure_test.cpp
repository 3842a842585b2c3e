// A file that cannot be shown: the diagram window says why over an emptied plot, nothing of the
// file shown before stays, and no edit can be saved anywhere until a file is shown again.

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstring>
#include <filesystem>

#include "AppFixture.h"
#include "platform/system/Files.h"

using dgr::MaxSegments;
using platform::forms::TImage;
using platform::forms::TStaticText;
using platform::system::FileHandle;
using platform::system::FileOpen;
using platform::system::fmOpenRead;

namespace {

enum class Failure { Missing, Folder, Held, CountTooLarge, CountNegative, NotAFile };

struct FailureCase {
  const char* name;
  Failure failure;
  const char* notice;
};

class LoadFailureTest : public AppTest, public ::testing::WithParamInterface<FailureCase> {
protected:
  // Makes b.dgr fail as the case says; a held file stays held until Release.
  std::string Failing(Failure failure) {
    const std::string path = folder.Path("b.dgr");
    std::vector<std::uint8_t> bytes = EncodeDiagramFile(Diagram(100, 0, "bbb"));
    switch (failure) {
      case Failure::Missing: break;
      case Failure::Folder: std::filesystem::create_directory(path); break;
      case Failure::Held:
        folder.Write("b.dgr", bytes);
        holder = FileOpen(path, fmOpenRead).TakeHandle();
        break;
      case Failure::CountTooLarge:
      case Failure::CountNegative: {
        const std::int32_t count = failure == Failure::CountNegative ? -5 : MaxSegments + 1;
        std::memcpy(bytes.data() + 4, &count, 4);
        folder.Write("b.dgr", bytes);
        break;
      }
      case Failure::NotAFile:
#ifndef _WIN32
        ::mkfifo(path.c_str(), 0644);
#endif
        break;
    }
    return path;
  }
  void Release() {
    holder.Close();
  }
  void TearDown() override {
    Release();
    AppTest::TearDown();
  }

  FileHandle holder;
};

TEST_P(LoadFailureTest, SaysWhyAndLeavesNothingOfThePreviousFile) {
  const FailureCase& c = GetParam();
#ifdef _WIN32
  if (c.failure == Failure::NotAFile) GTEST_SKIP() << "Windows has no FIFOs";
#endif
  DiagramFile first = Diagram(256, 32, "abc");
  first.FuelLevelWhole = 1234;
  first.LevelCorrection = -15;
  const std::string a = Write("a.dgr", first);
  const std::string b = Failing(c.failure);
  const std::vector<std::uint8_t> aBefore = ReadAllBytes(a);
  Start();
  Open(a);
  ASSERT_TRUE(MForm->stRFLvl->Visible());
  ASSERT_TRUE(CForm->Visible());
  EXPECT_FALSE(MForm->stNotice->Visible());
  MForm->imBlank->MouseMove(100, 100);
  ASSERT_NE(MForm->stSeg->Caption(), "");

  Open(b);

  EXPECT_TRUE(MForm->stNotice->Visible());
  EXPECT_EQ(MForm->stNotice->Caption(), c.notice);
  EXPECT_EQ(MForm->stNotice->Parent(), MForm->pGraf);
  EXPECT_EQ(MForm->stNotice->Left() + MForm->stNotice->Width() + MForm->stNotice->Left(), MForm->pGraf->Width());
  EXPECT_EQ(MForm->CurrentFile(), b);
  EXPECT_EQ(MForm->Caption(), "ДИАГРАММА ДАТЧИКА");
  for (TStaticText* readout : {MForm->stFLvl, MForm->stFnd, MForm->stWLvl, MForm->stCFsn, MForm->stFtg, MForm->stDelta,
                               MForm->stWsn, MForm->stVer, MForm->stSegNum, MForm->stSAdr, MForm->stDTime,
                               MForm->stSeg, MForm->stSVal, MForm->stFVal, MForm->stAVal})
    EXPECT_EQ(readout->Caption(), "") << readout->Name();
  EXPECT_FALSE(MForm->stRFLvl->Visible());
  EXPECT_EQ(MForm->SegmentCount(), 0);
  EXPECT_TRUE(MForm->Arrays().CodeData.empty());
  // Back to the design width that the 256 segments had widened.
  EXPECT_EQ(MForm->PlotWidth(), 697);
  EXPECT_EQ(MForm->Width(), 717);
  for (TImage* layer : {MForm->imGrid, MForm->imCode, MForm->imAir, MForm->imFuel})
    EXPECT_FALSE(layer->HasPicture()) << layer->Name();
  EXPECT_TRUE(MForm->rbAZS->Enabled());
  EXPECT_FALSE(CForm->Visible());
  EXPECT_EQ(CForm->mCmt->Text(), "");
  EXPECT_FALSE(CForm->Modified());

  // The pointer over the emptied plot reads nothing.
  MForm->imBlank->MouseMove(100, 100);
  EXPECT_EQ(MForm->stSeg->Caption(), "");
  // The comment window does not open, and text that reaches the editor anyway is saved nowhere,
  // not even once the failing file can be opened.
  MForm->sbComent->UserClick();
  EXPECT_FALSE(MForm->sbComent->Down());
  EXPECT_FALSE(CForm->Visible());
  Release();
  Type("typed");
  CForm->btSave->UserClick();
  EXPECT_EQ(CForm->Caption(), "Коментарии*");
  if (c.failure == Failure::Held) {
    EXPECT_EQ(CommentArea(b, 64, 100), Bytes("bbb"));
  }
  EXPECT_TRUE(Headless().Errors().empty());

  // The next good load clears the notice and shows its own comment.
  Open(a);
  EXPECT_FALSE(MForm->stNotice->Visible());
  EXPECT_EQ(MForm->Caption(), "ДИАГРАММА ДАТЧИКА : a.dgr");
  EXPECT_EQ(CForm->mCmt->Text(), "abc");
  EXPECT_FALSE(CForm->Modified());
  EXPECT_EQ(ReadAllBytes(a), aBefore);
  EXPECT_TRUE(MForm->imGrid->HasPicture());
  EXPECT_TRUE(Headless().Questions().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LoadFailureTest,
    ::testing::Values(FailureCase{"Missing", Failure::Missing, "Файл не показан: такого файла нет.\nb.dgr"},
                      FailureCase{"Folder", Failure::Folder, "Файл не показан: это папка, а не файл.\nb.dgr"},
                      FailureCase{"Held", Failure::Held, "Файл не показан: файл занят другой программой.\nb.dgr"},
                      FailureCase{"CountTooLarge", Failure::CountTooLarge,
                                  "Файл не показан: число сегментов 1048577 вне пределов 0–1048576.\nb.dgr"},
                      FailureCase{"CountNegative", Failure::CountNegative,
                                  "Файл не показан: число сегментов -5 вне пределов 0–1048576.\nb.dgr"},
                      FailureCase{"NotAFile", Failure::NotAFile, "Файл не показан: файл не удаётся прочитать.\nb.dgr"}),
    [](const auto& info) { return std::string(info.param.name); });

// The other ways a load fails: stepping onto a vanished file, the command line, a mode change
// after the shown file vanished.
TEST_F(AppTest, SteppingOntoAVanishedFileSaysSoAndTheNextStepGoesOn) {
  const std::string a = Write("a.dgr", Diagram(10, 0, "x"));
  const std::string b = Write("b.dgr", Diagram(20, 0, "y"));
  const std::string c = Write("c.dgr", Diagram(30, 0, "z"));
  Start();
  Open(a);
  std::filesystem::remove(b);
  MForm->sbNext->UserClick();
  EXPECT_EQ(MForm->CurrentFile(), b);
  EXPECT_EQ(MForm->stNotice->Caption(), "Файл не показан: такого файла нет.\nb.dgr");
  EXPECT_TRUE(MForm->stNotice->Visible());
  EXPECT_EQ(MForm->SegmentCount(), 0);
  MForm->sbNext->UserClick();
  EXPECT_FALSE(MForm->stNotice->Visible());
  EXPECT_EQ(MForm->Caption(), "ДИАГРАММА ДАТЧИКА : c.dgr");
  EXPECT_EQ(CForm->mCmt->Text(), "z");
}

TEST_F(AppTest, AMissingFileOnTheCommandLineSaysSo) {
  Start({folder.Path("none.dgr")});
  Headless().Advance(200);
  EXPECT_TRUE(MForm->stNotice->Visible());
  EXPECT_EQ(MForm->stNotice->Caption(), "Файл не показан: такого файла нет.\nnone.dgr");
}

TEST_F(AppTest, AModeChangeAfterTheShownFileVanishedSaysSo) {
  const std::string a = Write("a.dgr", Diagram(100, 0, "x"));
  Start();
  Open(a);
  std::filesystem::remove(a);
  MForm->rbNB->UserClick();
  EXPECT_TRUE(MForm->stNotice->Visible());
  EXPECT_EQ(MForm->SegmentCount(), 0);
  EXPECT_FALSE(CForm->Visible());
}

// A long name goes on over lines of at most 48 characters, so no line outgrows the plot.
TEST_F(AppTest, ALongNameIsCutIntoLinesThatFitThePlot) {
  const std::string name = std::string(60, 'W') + "Ш.dgr";
  Start();
  Open(folder.Path(name));
  EXPECT_EQ(MForm->stNotice->Caption(),
            "Файл не показан: такого файла нет.\n" + std::string(48, 'W') + "\n" + std::string(12, 'W') + "Ш.dgr");
}

}  // namespace

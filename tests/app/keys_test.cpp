// Keys of their own for the commands that had only the mouse: the curve buttons, the comment
// window, saving it, and the way back to the diagram.

#include <algorithm>
#include <memory>

#include "AppFixture.h"

using platform::forms::TSpeedButton;
using platform::forms::VK_ESCAPE;
using platform::forms::VK_F2;
using platform::forms::ssCtrl;

namespace {

class KeysTest : public AppTest {};

TEST_F(KeysTest, DigitsToggleTheCurvesInButtonOrder) {
  Start();
  Open(Write("a.dgr", Diagram(100)));
  const std::vector<std::pair<TSpeedButton*, platform::forms::TImage*>> curves{
      {MForm->SpeedButton2, MForm->imCode}, {MForm->SpeedButton3, MForm->imAir}, {MForm->SpeedButton4, MForm->imFuel}};
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const auto [button, layer] = curves[i];
    EXPECT_TRUE(MForm->UserKeyDown('1' + int(i)));
    EXPECT_FALSE(button->Down()) << i;
    EXPECT_FALSE(layer->Visible()) << i;
    MForm->UserKeyDown('1' + int(i));
    EXPECT_TRUE(layer->Visible()) << i;
  }
  // With Ctrl the digits are no curve keys.
  EXPECT_FALSE(MForm->UserKeyDown('1', ssCtrl));
  EXPECT_TRUE(MForm->imCode->Visible());
}

// A load shows the comment window without giving it the keyboard; F2 gives it.
TEST_F(KeysTest, F2GivesTheCommentEditorTheKeyboard) {
  Start();
  MForm->UserKeyDown(VK_F2);
  EXPECT_FALSE(CForm->Visible());  // no file shown: nothing to write into
  Open(Write("a.dgr", Diagram(100)));
  ASSERT_FALSE(CForm->Visible());
  EXPECT_EQ(CForm->ActiveControl(), nullptr);
  MForm->UserKeyDown(VK_F2);
  EXPECT_TRUE(CForm->Visible());
  EXPECT_EQ(CForm->ActiveControl(), CForm->mCmt);
}

TEST_F(KeysTest, CtrlSSavesAndEscapeLeavesTheEditor) {
  const std::string a = Write("a.dgr", Diagram(100, 0, "abc"));
  Start();
  Open(a);
  Type("d");
  EXPECT_FALSE(CForm->UserKeyDown('S'));
  EXPECT_EQ(CommentArea(a, 64, 100), Bytes("abc"));
  EXPECT_TRUE(CForm->UserKeyDown('S', ssCtrl));
  EXPECT_EQ(CommentArea(a, 64, 100), Bytes("abcd"));
  EXPECT_FALSE(CForm->Modified());
  // Escape brings the diagram window to the front, with the keyboard; the comment stays shown.
  std::vector<platform::forms::TChange> diagram;
  MForm->SetPeer(std::make_unique<RecordingPeer>(diagram));
  EXPECT_TRUE(CForm->UserKeyDown(VK_ESCAPE));
  EXPECT_EQ(std::count(diagram.begin(), diagram.end(), platform::forms::TChange::BringToFront), 1);
  EXPECT_TRUE(CForm->Visible());
  MForm->SetPeer(nullptr);  // the record ends with the test, before the window
}

}  // namespace

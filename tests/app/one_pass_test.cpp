// A zoom or a pan is one pass: the layers, the scroll bar and the cursor read-out are each set
// once, and the program's own setting of the scroll bar does not come back as a pan.

#include <algorithm>
#include <functional>
#include <memory>

#include "AppFixture.h"
#include "platform/forms/FormsFixture.h"
#include "platform/forms/Types.h"

using platform::forms::TChange;
using platform::forms::ssCtrl;

namespace {

struct PassCase {
  const char* name;
  std::function<void()> act;
  int layerBounds;  // changes of the code layer's place or size
  int scrollChanges;  // notifications of the scroll bar
};

class OnePassTest : public AppTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(OnePassTest, EachControlIsSetOnce) {
  Start();
  Open(Write("a.dgr", Diagram(256)));
  MForm->imBlank->MouseMove(300, 100);
  std::vector<TChange> layer, scroll, readout;
  MForm->imCode->SetPeer(std::make_unique<RecordingPeer>(layer));
  MForm->sbShift->SetPeer(std::make_unique<RecordingPeer>(scroll));
  MForm->stSeg->SetPeer(std::make_unique<RecordingPeer>(readout));
  GetParam().act();
  EXPECT_EQ(std::count(layer.begin(), layer.end(), TChange::Bounds), GetParam().layerBounds);
  EXPECT_EQ(std::count(scroll.begin(), scroll.end(), TChange::Scroll), GetParam().scrollChanges);
  EXPECT_LE(std::count(readout.begin(), readout.end(), TChange::Text), 1);
  // The records end with the test, before the window.
  for (platform::forms::TControl* control : {static_cast<platform::forms::TControl*>(MForm->imCode),
                                             static_cast<platform::forms::TControl*>(MForm->sbShift),
                                             static_cast<platform::forms::TControl*>(MForm->stSeg)})
    control->SetPeer(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, OnePassTest,
    ::testing::Values(
        // A zoom widens the layers and puts them in place: two changes; the scroll bar takes its
        // new range and position in one.
        PassCase{"ZoomList", [] { MForm->cbZoom->UserSelect(2); }, 2, 1},
        PassCase{"CtrlWheel", [] { MForm->UserMouseWheel(1, 300, 100, ssCtrl); }, 2, 1},
        PassCase{"Key", [] { MForm->UserKeyDown(platform::forms::VK_ADD); }, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The user's scrolling, by the scroll bar or the wheel, moves the layers once, through the one
// pan, and the scroll bar follows without coming back as a second pan.
TEST_F(AppTest, AUserScrollMovesTheLayersOnce) {
  Start();
  Open(Write("a.dgr", Diagram(256)));
  MForm->cbZoom->UserSelect(2);
  std::vector<TChange> layer;
  MForm->imCode->SetPeer(std::make_unique<RecordingPeer>(layer));
  int left = MForm->imCode->Left();
  MForm->sbShift->UserSetPosition(MForm->sbShift->Position() + 100);
  EXPECT_EQ(MForm->imCode->Left(), left - 100);
  EXPECT_EQ(std::count(layer.begin(), layer.end(), TChange::Bounds), 1);
  layer.clear();
  left = MForm->imCode->Left();
  MForm->UserMouseWheel(-1, 300, 100);
  EXPECT_LT(MForm->imCode->Left(), left);
  EXPECT_EQ(std::count(layer.begin(), layer.end(), TChange::Bounds), 1);
  MForm->imCode->SetPeer(nullptr);
}

}  // namespace

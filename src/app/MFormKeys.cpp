// Keys and the mouse wheel: shortcuts for the tool-bar commands, acting through the controls so
// that a disabled control stays disabled for the keyboard too.

#include <algorithm>

#include "app/MForm.h"

namespace dgr {

using platform::forms::VK_ADD;
using platform::forms::VK_END;
using platform::forms::VK_F2;
using platform::forms::VK_F5;
using platform::forms::VK_HOME;
using platform::forms::VK_LEFT;
using platform::forms::VK_NEXT;
using platform::forms::VK_OEM_MINUS;
using platform::forms::VK_OEM_PLUS;
using platform::forms::VK_PRIOR;
using platform::forms::VK_RIGHT;
using platform::forms::VK_SUBTRACT;
using platform::forms::ssAlt;
using platform::forms::ssCtrl;
using platform::forms::ssShift;

void TMForm::FormKeyDown(TObject*, int& key, TShiftState shift) {
  const auto choose = [this](int step) {
    const int item = ZoomItemAfter(cbZoom->ItemIndex(), step);
    if (item != cbZoom->ItemIndex()) cbZoom->UserSelect(item);
  };
  switch (key) {
  case VK_LEFT:
  case VK_PRIOR:
    sbPrev->UserClick();
    break;
  case VK_RIGHT:
  case VK_NEXT:
    sbNext->UserClick();
    break;
  case VK_ADD:
  case VK_OEM_PLUS:
    choose(+1);
    break;
  case VK_SUBTRACT:
  case VK_OEM_MINUS:
    choose(-1);
    break;
  case VK_HOME:
    sbShift->UserSetPosition(sbShift->Min());
    break;
  case VK_END:
    sbShift->UserSetPosition(sbShift->Max());
    break;
  case 'R':
    if (!(shift & ssCtrl)) return;
    sbRef->UserClick();
    break;
  case 'H':
    if (!(shift & ssCtrl)) return;
    sbHistory->UserClick();
    break;
  case 'O':
    if (!(shift & ssCtrl)) return;
    sbFOpen->UserClick();
    break;
  case 'P':
    if (!(shift & ssCtrl)) return;
    (shift & ssShift ? miSaveWholePicture : miSavePicture)->UserClick();
    break;
  case VK_F5:
    ReloadClick(this);
    break;
  case VK_F2:
    EditComment();
    break;
  default:
    // 1, 2, ...: the visibility of the curves in drawing order.
    if (key < '1' || key >= '1' + int(CurveCount) || (shift & (ssCtrl | ssAlt))) return;
    curves_[std::size_t(key - '1')].Button->UserClick();
    break;
  }
  key = 0;
}

// Over the plot, the wheel pans by an eighth of the visible plot through the scroll bar; with
// Ctrl it zooms in (turned away from the user) or out, keeping the segment under the pointer in
// place.
void TMForm::FormMouseWheel(TObject*, TShiftState shift, int delta, int x, int y) {
  if (delta == 0 || !pGraf->BoundsRect().Contains(x, y)) return;
  if (shift & ssCtrl) {
    const int item = ZoomItemAfter(cbZoom->ItemIndex(), delta > 0 ? 1 : -1);
    if (item == cbZoom->ItemIndex()) return;
    if (!cbZoom->EnabledInTree()) return;
    cbZoom->SetItemIndex(item);
    ZoomTo(ZoomFactor(item), std::clamp(x - pGraf->Left() - imBlank->Left(), 0, imBlank->Width() - 1));
    return;
  }
  const PanRange range = PanRangeNow();
  if (!range.Pans()) return;
  sbShift->UserSetPosition(sbShift->Position() + (delta > 0 ? -1 : 1) * range.WheelStep());
}

}  // namespace dgr

/*
 * Computes left edges for the diagram and comment windows within the work area's horizontal span.
 * PlaceWindowPair first moves the diagram window if needed, then docks the comment window with
 * CommentWindowLeft.
 */
#include "app/CommentDock.h"

#include <algorithm>

namespace dgr {

int CommentWindowLeft(int diagramLeft, int diagramWidth, int commentWidth, WorkSpan area) {
  const int right = diagramLeft + diagramWidth;
  // For a diagram window at 100 with width 800, a comment window of 360 and an area from 0 to
  // 1280: the right edge is 900, and 900 + 360 fits, so the result is 900.
  if (right + commentWidth <= area.Right()) return right;
  if (diagramLeft - commentWidth >= area.Left) return diagramLeft - commentWidth;
  return std::max(area.Left, area.Right() - commentWidth);
}

WindowPair PlaceWindowPair(int diagramLeft, int diagramWidth, int commentWidth, WorkSpan area) {
  int left = diagramLeft;
  if (diagramWidth + commentWidth <= area.Width) {
    const bool fitsRight = left >= area.Left && left + diagramWidth + commentWidth <= area.Right();
    const bool fitsLeft = left - commentWidth >= area.Left && left + diagramWidth <= area.Right();
    if (!fitsRight && !fitsLeft) left = std::clamp(left, area.Left, area.Right() - commentWidth - diagramWidth);
  } else {
    left = std::max(area.Left, std::min(left, area.Right() - diagramWidth));
  }
  return {left, CommentWindowLeft(left, diagramWidth, commentWidth, area)};
}

}  // namespace dgr

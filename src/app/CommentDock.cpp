#include "app/CommentDock.h"

#include <algorithm>

namespace dgr {

int CommentWindowLeft(int diagramLeft, int diagramWidth, int commentWidth, int screenWidth) {
  const int right = diagramLeft + diagramWidth;
  if (right + commentWidth <= screenWidth) return right;
  if (diagramLeft - commentWidth >= 0) return diagramLeft - commentWidth;
  return std::max(0, screenWidth - commentWidth);
}

}  // namespace dgr

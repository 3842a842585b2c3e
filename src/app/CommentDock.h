#pragma once

namespace dgr {

// The comment window's left edge beside the diagram window on a screen screenWidth wide: at the
// diagram window's right edge when it fits there; else at its left edge when it fits there; else
// as far right as keeps the comment window's whole width on the screen, over the diagram window.
int CommentWindowLeft(int diagramLeft, int diagramWidth, int commentWidth, int screenWidth);

}  // namespace dgr

#pragma once

namespace dgr {

// The horizontal extent of the screen's work area.
struct WorkSpan {
  int Left = 0;
  int Width = 0;
  int Right() const { return Left + Width; }
};

// The comment window's left edge beside the diagram window: at the diagram window's right edge
// when it fits there; else at its left edge when it fits there; else as far right as keeps the
// comment window whole in the area, over the diagram window.
int CommentWindowLeft(int diagramLeft, int diagramWidth, int commentWidth, WorkSpan area);

struct WindowPair {
  int DiagramLeft = 0;
  int CommentLeft = 0;
};

// Where the two windows stand so that both are whole and side by side whenever the area can
// hold them: the diagram window stays where it is when the comment window fits at one of its
// edges, and otherwise moves just far enough for it to fit at its right edge. When the two are
// wider than the area, the diagram window is kept whole in it (its left part, if it is wider)
// and the comment window docks as CommentWindowLeft says.
WindowPair PlaceWindowPair(int diagramLeft, int diagramWidth, int commentWidth, WorkSpan area);

}  // namespace dgr

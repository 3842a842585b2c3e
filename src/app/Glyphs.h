#pragma once

#include "platform/graphics/Bitmap.h"

namespace dgr {

// The pictures of the diagram window, drawn by the program itself. Glyphs keep their
// bottom-left pixel in the background colour, which speed buttons show as transparent.
platform::graphics::TBitmap OpenFileGlyph();     // 16 x 16: an opening folder
platform::graphics::TBitmap CommentGlyph();      // 16 x 16: a note sheet with lines of text
platform::graphics::TBitmap ReferenceGlyph();    // 16 x 16: a step curve and another, dotted, to compare it with
platform::graphics::TBitmap SavePictureGlyph();  // 16 x 16: a diskette whose label holds a curve
platform::graphics::TBitmap HistoryGlyph();      // 16 x 16: rows of a heat-map whose bands drift from row to row
platform::graphics::TBitmap DiagramIcon();       // 32 x 32: a grid with three step curves

}  // namespace dgr

#pragma once

#include "platform/graphics/PictureSource.h"

// The whole picture of a layer source, as one full-width rendering.
inline platform::graphics::TBitmap Whole(const platform::graphics::TPictureSource& source) {
  return source.Columns(0, source.Width());
}

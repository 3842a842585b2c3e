#pragma once

#include "platform/graphics/Bitmap.h"

namespace platform::graphics {

// Colour that a transparent picture leaves see-through: that of its bottom-left pixel.
TColor TransparentColorOf(const TBitmap& picture);

// Copies picture onto target with its top-left corner at (left, top), clipped to target; with
// a width and height, only that top-left part of the picture.
void DrawOpaque(TBitmap& target, int left, int top, const TBitmap& picture);
void DrawOpaque(TBitmap& target, int left, int top, const TBitmap& picture, int width, int height);

// Like DrawOpaque, but every pixel of the colour key (by default the picture's transparent
// colour) leaves the target's pixel as it was, so the layers below show through.
void DrawTransparent(TBitmap& target, int left, int top, const TBitmap& picture, TColor key);
void DrawTransparent(TBitmap& target, int left, int top, const TBitmap& picture);
void DrawTransparent(TBitmap& target, int left, int top, const TBitmap& picture, TColor key, int width,
                     int height);

}  // namespace platform::graphics

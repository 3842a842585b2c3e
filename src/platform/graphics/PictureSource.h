#pragma once

#include "platform/graphics/Bitmap.h"

namespace platform::graphics {

// A picture that renders any run of its columns on demand, so that a wide picture need never
// exist as one bitmap. A run holds exactly the pixels the whole picture holds in those columns.
class TPictureSource {
public:
  virtual ~TPictureSource() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The colour of the bottom-left pixel, which a transparent image lets through.
  virtual TColor BottomLeftColor() const = 0;
  // Columns [first, first + count) of the picture, Height() rows high; count is clipped to the
  // picture, and a run outside it is empty.
  TBitmap Columns(int first, int count) const;
  // Lays columns [first, first + target's width) over target as a transparent image would:
  // pixels of BottomLeftColor() leave the target's pixel as it is. A source that paints little
  // of its picture may draw just that.
  virtual void DrawColumnsOver(TBitmap& target, int first) const;

protected:
  // Called with 0 <= first, 0 < count and first + count <= Width().
  virtual TBitmap RenderColumns(int first, int count) const = 0;
};

// The source of a picture that exists as one bitmap.
class TBitmapSource final : public TPictureSource {
public:
  explicit TBitmapSource(TBitmap bitmap) : bitmap_(std::move(bitmap)) {}

  int Width() const override { return bitmap_.Width(); }
  int Height() const override { return bitmap_.Height(); }
  TColor BottomLeftColor() const override;
  const TBitmap& Bitmap() const { return bitmap_; }

protected:
  TBitmap RenderColumns(int first, int count) const override;

private:
  TBitmap bitmap_;
};

}  // namespace platform::graphics

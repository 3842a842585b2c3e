/*
 * Holds the pixels in one row-major vector of width times height colours, row y starting at index
 * y times width. A moved-from bitmap is left 0 by 0 and empty. Canvas creates its canvas on first
 * use, bound to this object.
 */
#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/Canvas.h"

namespace platform::graphics {

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

// Negative sizes become 0. width_ and height_ are declared before pixels_, so the vector is sized
// from the clamped values.
TBitmap::TBitmap(int width, int height, TColor fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), fill) {}

TBitmap TBitmap::Unfilled(int width, int height) {
  TBitmap bitmap;
  bitmap.width_ = std::max(width, 0);
  bitmap.height_ = std::max(height, 0);
#ifdef NDEBUG
  // UninitialisedAllocator's construct default-initialises each pixel, so this resize writes
  // nothing.
  bitmap.pixels_.resize(std::size_t(bitmap.width_) * std::size_t(bitmap.height_));
#else
  bitmap.pixels_.resize(std::size_t(bitmap.width_) * std::size_t(bitmap.height_), PoisonColor);
#endif
  return bitmap;
}

TBitmap::TBitmap(const TBitmap& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_) {}

TBitmap::TBitmap(TBitmap&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)) {
  // Empties the source so that its pixel count matches the zero width and height it now has.
  other.pixels_.clear();
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
  }
  return *this;
}

// The canvas stays with the object it draws on; only the pixels move.
TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
  if (this != &other) {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::move(other.pixels_);
    other.pixels_.clear();
  }
  return *this;
}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  // When the width stays the same, each row keeps its offset, so resizing the end adds or drops
  // whole rows. For example, going from 4 by 3 to 4 by 5 appends two white rows.
  if (width == width_ || height_ == 0 || width_ == 0) {
    // Rows keep their place: the vector only grows or shrinks at the end.
    if (width != width_) pixels_.clear();
    pixels_.resize(std::size_t(width) * std::size_t(height), clWhite);
  } else {
    // A new width moves every row's start, so each kept row is copied to its new offset. For
    // example, going from 4 by 3 to 2 by 5 copies the first 2 pixels of rows 0 to 2 to offsets 0,
    // 2 and 4, and leaves rows 3 and 4 white.
    decltype(pixels_) resized(std::size_t(width) * std::size_t(height), clWhite);
    const int keepWidth = std::min(width, width_);
    const int keepHeight = std::min(height, height_);
    for (int y = 0; y < keepHeight; ++y) {
      const TColor* from = Row(y);
      std::copy(from, from + keepWidth, resized.data() + std::size_t(y) * std::size_t(width));
    }
    pixels_ = std::move(resized);
  }
  width_ = width;
  height_ = height;
}

void TBitmap::RepeatRows(int first, int period, int end) {
  first = std::max(first, 0);
  end = std::min(end, height_);
  if (period <= 0) return;
  // Rows are contiguous, so each copy doubles the repeated block, up to the end.
  for (int done = period; first + done < end; done *= 2) {
    const int rows = std::min(done, end - first - done);
    std::copy_n(Row(first), std::size_t(rows) * std::size_t(width_), Row(first + done));
  }
}

TCanvas& TBitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<TCanvas>(*this);
  return *canvas_;
}

}  // namespace platform::graphics

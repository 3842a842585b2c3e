/*
 * Holds an image control's picture as a shared source, renders one whole bitmap from it only when
 * Picture is asked for, and answers which colour shows at a point. Both SetPicture overloads and
 * ClearPicture go through SetSource, which drops the rendered bitmap so that the next Picture call
 * renders it anew.
 */
#include "platform/forms/Image.h"

namespace platform::forms {

using platform::graphics::TBitmap;
using platform::graphics::TBitmapSource;
using platform::graphics::TColor;
using platform::graphics::TPictureSource;

TImage::TImage(TComponent* owner) : TControl(owner) {}

const TBitmap& TImage::Picture() const {
  // Returned for an image without a source, so callers always get a bitmap reference.
  static const TBitmap none;
  if (!source_) return none;
  // A bitmap source hands out its own bitmap, so nothing is rendered or kept in whole_.
  if (const auto* bitmap = dynamic_cast<const TBitmapSource*>(source_.get())) return bitmap->Bitmap();
  // Other sources render all their columns once; whole_ keeps the result until SetSource resets
  // it.
  if (!whole_) whole_ = std::make_shared<const TBitmap>(source_->Columns(0, source_->Width()));
  return *whole_;
}

void TImage::SetPicture(const TBitmap& picture) { SetSource(std::make_shared<TBitmapSource>(picture)); }

void TImage::SetPicture(TBitmap&& picture) { SetSource(std::make_shared<TBitmapSource>(std::move(picture))); }

void TImage::SetSource(std::shared_ptr<const TPictureSource> source) {
  source_ = std::move(source);
  whole_.reset();
  Changed(TChange::Picture);
}

void TImage::ClearPicture() { SetSource(nullptr); }

void TImage::SetTransparent(bool transparent) {
  if (transparent != transparent_) {
    transparent_ = transparent;
    Changed(TChange::Picture);
  }
}

std::optional<TColor> TImage::PixelShown(int x, int y) const {
  if (!source_ || x < 0 || y < 0 || x >= Width() || y >= Height() || x >= source_->Width() ||
      y >= source_->Height()) {
    return std::nullopt;
  }
  const TColor color = Picture().Pixel(x, y);
  // The key is the source's bottom-left colour, so every pixel equal to it reads as see-through.
  if (transparent_ && color == source_->BottomLeftColor()) {
    return std::nullopt;
  }
  return color;
}

}  // namespace platform::forms

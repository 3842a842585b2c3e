#pragma once

#include <memory>
#include <optional>

#include "platform/forms/Control.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PictureSource.h"

namespace platform::forms {

// Shows a picture at natural size from its own top-left corner, clipped to its bounds. The
// picture is a source that renders any run of its columns, so a display asks only for what it
// shows. When Transparent, every pixel of the picture's bottom-left colour lets what lies below
// show.
class TImage : public TControl {
public:
  explicit TImage(TComponent* owner);

  // The whole picture as one bitmap, rendered on first use after a change: for reading pixels
  // without a display. A display renders only the columns it shows, through Source().
  const platform::graphics::TBitmap& Picture() const;
  const std::shared_ptr<const platform::graphics::TPictureSource>& Source() const { return source_; }
  // The image keeps its own copy.
  void SetPicture(const platform::graphics::TBitmap& picture);
  void SetPicture(platform::graphics::TBitmap&& picture);
  void SetSource(std::shared_ptr<const platform::graphics::TPictureSource> source);
  void ClearPicture();
  bool HasPicture() const { return source_ && source_->Width() > 0 && source_->Height() > 0; }

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  // The colour the image paints at (x, y) in its own coordinates, or nothing where it lets the
  // layers below show: outside its bounds or its picture, and at see-through pixels.
  std::optional<platform::graphics::TColor> PixelShown(int x, int y) const;

private:
  std::shared_ptr<const platform::graphics::TPictureSource> source_;
  mutable std::shared_ptr<const platform::graphics::TBitmap> whole_;  // Picture() of a source that is no bitmap
  bool transparent_ = false;
};

}  // namespace platform::forms

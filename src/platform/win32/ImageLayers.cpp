/*
 * Gives images peers without windows, each holding a TLayerCache, and paints them as part of their
 * container's window. PaintImageLayers collects the caches of visible images with their rectangles
 * in container coordinates. It passes them to platform::forms::PaintLayers to compose over the
 * face colour for the requested area. PaintLayers hands each composed block to PutPicture, which
 * converts its pixels and draws them on the device context.
 */
#include "platform/win32/ImageLayers.h"

#include <vector>

#include "platform/graphics/Bitmap.h"

namespace platform::win32 {

using platform::forms::TChange;
using platform::forms::TImage;
using platform::forms::TLayerCache;
using platform::forms::TPlacedLayer;
using platform::forms::TRect;
using platform::forms::TWinControl;
using platform::graphics::TBitmap;
using platform::graphics::TColor;

namespace {

class ImagePeer : public Peer {
public:
  explicit ImagePeer(TImage& image) : Peer(image), image_(image) {}
  // PaintImageLayers reaches the cache through a dynamic_cast to ImagePeer.
  TLayerCache& Cache() { return cache_; }

protected:
  void Apply(TChange change) override {
    // Only picture changes refill the cache; all other changes are ignored.
    if (change != TChange::Picture) return;
    // An image without a picture sets a null source, together with its Transparent flag.
    cache_.SetSource(image_.HasPicture() ? image_.Source() : nullptr, image_.Transparent());
    InvalidateArea();
  }

private:
  TImage& image_;
  TLayerCache cache_;
};

// A device-independent bitmap's pixels are blue, green, red and an unused byte; a TColor's
// bytes are red, green, blue.
void PutPicture(HDC dc, const TBitmap& picture, int column, int row, const TRect& screen) {
  // The screen rectangle gives the size; column and row give where in the picture the block
  // starts.
  const int width = screen.Width();
  const int height = screen.Height();
  if (width <= 0 || height <= 0) return;
  // The size is computed in size_t so that width times height does not overflow int.
  std::vector<DWORD> pixels(std::size_t(width) * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    // Precondition: the picture covers columns column to column+width-1 and rows row to
    // row+height-1.
    const TColor* source = picture.Row(row + y) + column;
    DWORD* target = pixels.data() + std::size_t(y) * std::size_t(width);
    for (int x = 0; x < width; ++x) {
      const TColor color = source[x];
      // Swaps red and blue: TColor 0x0000FF (red) becomes 0x00FF0000, which a DIB reads as red.
      target[x] = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
    }
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows from the top down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  ::SetDIBitsToDevice(dc, screen.Left, screen.Top, DWORD(width), DWORD(height), 0, 0, 0, UINT(height),
                      pixels.data(), &info, DIB_RGB_COLORS);
}

}

std::unique_ptr<Peer> MakeImagePeer(TImage& image) { return std::make_unique<ImagePeer>(image); }

bool PaintImageLayers(HDC dc, const TWinControl& container, const RECT& area, TColor face) {
  std::vector<TPlacedLayer> layers;
  // Hidden images set any as well, so a container whose images are all hidden still goes through
  // PaintLayers with an empty list and gives true.
  bool any = false;
  for (int i = 0; i < container.ControlCount(); ++i) {
    auto* image = dynamic_cast<TImage*>(container.Controls(i));
    auto* peer = image ? dynamic_cast<ImagePeer*>(PeerOf(*image)) : nullptr;
    if (!peer) continue;
    any = true;
    // The rectangle is left, top, right and bottom in the container's coordinates.
    if (image->Visible()) layers.push_back({&peer->Cache(), {image->Left(), image->Top(), image->Left() + image->Width(),
                                                             image->Top() + image->Height()}});
  }
  if (!any) return false;
  const auto put = [dc](const TBitmap& picture, int column, int row, const TRect& screen) {
    PutPicture(dc, picture, column, row, screen);
  };
  // The RECT passes to TRect in the same left, top, right, bottom order.
  platform::forms::PaintLayers(layers, {int(area.left), int(area.top), int(area.right), int(area.bottom)}, face, put);
  return true;
}

}  // namespace platform::win32

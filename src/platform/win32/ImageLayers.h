#pragma once

#include <memory>

#include "platform/forms/Control.h"
#include "platform/forms/Image.h"
#include "platform/forms/PictureCache.h"
#include "platform/win32/Peer.h"

namespace platform::win32 {

// An image's peer: it has no window; it keeps the layer's picture cache, and its parent's
// window paints it (PaintImageLayers).
std::unique_ptr<Peer> MakeImagePeer(platform::forms::TImage& image);

// Paints `area` of a container's window (in its client coordinates, which are the container's
// own): the visible image layers among its children, composed by the picture cache over face,
// put on the screen with SetDIBitsToDevice. Gives false, painting nothing, when the container
// has no such layer.
bool PaintImageLayers(HDC dc, const platform::forms::TWinControl& container, const RECT& area,
                      platform::graphics::TColor face);

}  // namespace platform::win32

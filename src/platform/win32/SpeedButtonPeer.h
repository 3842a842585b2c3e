#pragma once

#include <memory>

#include "platform/win32/Peer.h"

namespace platform::forms {
class TSpeedButton;
}  // namespace platform::forms

namespace platform::win32 {

// A speed button's peer: a window that draws the button in the classic way (raised, pressed in,
// or down with a dithered face; a flat one shows its edge only under the pointer) with its glyph
// and caption, and clicks when a press is released over it, or on Space and Enter.
std::unique_ptr<Peer> MakeSpeedButtonPeer(platform::forms::TSpeedButton& button);

}  // namespace platform::win32

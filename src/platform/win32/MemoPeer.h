#pragma once

#include <memory>
#include <string>

#include "platform/win32/Peer.h"

namespace platform::forms {
class TMemo;
}  // namespace platform::forms

namespace platform::win32 {

// The model's text with every line break as CR LF, which the system's editor shows as one.
std::string ToEditorText(const std::string& modelText);

// A memo's peer: the system's multi-line editor with a sunken edge. Characters the memo refuses
// (TMemo::Accepted: those Windows-1251 lacks) are not typed; each edit goes to UserEdit, and when
// the model keeps other text (a paste with refused characters), the editor shows the model's.
std::unique_ptr<Peer> MakeMemoPeer(platform::forms::TMemo& memo);

}  // namespace platform::win32

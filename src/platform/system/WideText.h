#pragma once

#include <string>
#include <string_view>

namespace platform::system {

// The program's UTF-8 texts as the UTF-16 texts of the Windows API, and back. Only the Windows
// side of the platform uses them. An unpaired surrogate, which Windows names and command lines
// may hold, crosses as the three bytes UTF-8 would give it, which no UTF-8 check takes for valid
// text, and back; any other malformed sequence becomes U+FFFD.
std::wstring WideOfUtf8(std::string_view text);
std::string Utf8OfWide(std::wstring_view text);

}  // namespace platform::system

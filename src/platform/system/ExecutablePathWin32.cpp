/*
 * Gets the executable's wide path from Windows, doubling the buffer until it fits, and gives it as
 * UTF-8.
 */
#include "platform/system/ExecutablePath.h"

#include <windows.h>

#include "platform/system/WideText.h"

namespace platform::system {

std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A length equal to the buffer size means truncation.
    if (length < path.size()) {
      path.resize(length);
      return Utf8OfWide(path);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace platform::system

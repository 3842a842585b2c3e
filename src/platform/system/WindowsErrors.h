#pragma once

#include <windows.h>

namespace platform::system {

// GetLastError() codes that mingw-w64's headers lack.
inline constexpr DWORD DirectoryNotSupported = 336;  // ERROR_DIRECTORY_NOT_SUPPORTED: a folder where a file is needed
inline constexpr DWORD DiskQuotaExceeded = 1295;     // ERROR_DISK_QUOTA_EXCEEDED

}  // namespace platform::system

#include "platform/system/FileStamp.h"

#include <io.h>
#include <windows.h>

#include "platform/system/WideText.h"

namespace platform::system {

namespace {

// FILETIME counts 100 ns steps from 1601; the stamp counts nanoseconds from 1970, as on POSIX.
constexpr std::int64_t TicksFrom1601To1970 = 116444736000000000;

std::optional<FileStamp> StampOfWindowsHandle(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(handle, &info)) return std::nullopt;
  const auto ticks = static_cast<std::int64_t>((std::uint64_t(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime);
  return FileStamp{info.dwVolumeSerialNumber, (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                   static_cast<std::int64_t>((std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow),
                   (ticks - TicksFrom1601To1970) * 100};
}

}  // namespace

std::optional<FileStamp> StampOfHandle(int handle) {
  const auto windowsHandle = reinterpret_cast<HANDLE>(::_get_osfhandle(handle));
  if (windowsHandle == INVALID_HANDLE_VALUE) return std::nullopt;
  return StampOfWindowsHandle(windowsHandle);
}

std::optional<FileStamp> StampOfPath(const std::string& path) {
  // Opened for no access at all, which no other program's sharing refuses; the flag lets a
  // folder be opened too.
  HANDLE handle = ::CreateFileW(WideOfUtf8(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<FileStamp> stamp = StampOfWindowsHandle(handle);
  const DWORD error = ::GetLastError();
  ::CloseHandle(handle);
  if (!stamp) ::SetLastError(error);
  return stamp;
}

}  // namespace platform::system

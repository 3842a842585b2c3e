#include "platform/system/FileReplacement.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/system/FileFaults.h"
#include "platform/system/SystemError.h"
#include "platform/system/WideText.h"
#include "platform/system/WindowsErrors.h"

// The Windows side of FileReplacement. name_ and newName_ hold whole paths here and folder_ is
// unused: the new file is made in the old one's folder by path. The rename is MoveFileExW with
// write-through, which returns once the new name is on the disk, so no folder is flushed after
// it. A new file takes the old one's attributes (hidden, system, archive); its access rights
// come from its folder, as any new file's do. A read-only file is refused.

namespace platform::system {

namespace {

constexpr std::size_t CopyPiece = 1 << 16;

constexpr std::string_view NoNewFile = "no new file can be created beside it in its folder";

constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

HANDLE WindowsHandle(int descriptor) { return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor)); }

bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

// The file a save replaces: the target of a symbolic link, else path itself.
std::wstring ReplacedPath(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return path;
  HANDLE link = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (link == INVALID_HANDLE_VALUE) return path;
  std::wstring target(MAX_PATH, L'\0');
  DWORD length = ::GetFinalPathNameByHandleW(link, target.data(), static_cast<DWORD>(target.size()), FILE_NAME_NORMALIZED);
  if (length >= target.size()) {
    target.resize(length + 1);
    length = ::GetFinalPathNameByHandleW(link, target.data(), static_cast<DWORD>(target.size()), FILE_NAME_NORMALIZED);
  }
  ::CloseHandle(link);
  if (length == 0 || length >= target.size()) return path;
  target.resize(length);
  return target;
}

// A name no file of the folder is likely to have, that never ends in ".dgr", so that neither a
// folder listing nor a later save takes a leftover of an interrupted save for a diagram.
std::wstring NewFileName() {
  static std::mt19937_64 random{std::random_device{}()};
  static constexpr wchar_t letters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
  std::wstring name = L".dgrsave-";
  for (int i = 0; i < 12; ++i) name += letters[random() % (std::size(letters) - 1)];
  return name;
}

// Runs a system call for a step: an injected fault stands in for the call's failure. Gives
// whether the step succeeded; where it did not, GetLastError() tells why.
template <typename Call>
bool RunStep(FileStep step, Call call) {
  if (int fault = InjectedFileFault(step)) {
    ::SetLastError(static_cast<DWORD>(fault));
    return false;
  }
  return call();
}

int LastError() { return static_cast<int>(::GetLastError()); }

}  // namespace

FileReplacement::FileReplacement(const std::string& path) {
  const std::wstring target = ReplacedPath(WideOfUtf8(path));
  const auto separator = std::find_if(target.rbegin(), target.rend(), IsSeparator);
  const std::wstring folder = separator == target.rend() ? L"." : std::wstring(target.begin(), separator.base());
  const std::wstring name(separator.base(), target.end());
  if (name.empty()) {
    Fail("names a folder", static_cast<int>(DirectoryNotSupported));
    return;
  }
  name_ = Utf8OfWide(target);

  WIN32_FILE_ATTRIBUTE_DATA old{};
  const bool exists = ::GetFileAttributesExW(target.c_str(), GetFileExInfoStandard, &old) != 0;
  if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND && ::GetLastError() != ERROR_PATH_NOT_FOUND) {
    Fail("cannot be examined", LastError());
    return;
  }
  if (exists && (old.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    problem_ = "is a folder";
    return;
  }
  if (exists && (old.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) != 0) {
    problem_ = "not a regular file";
    return;
  }
  if (exists && (old.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
    problem_ = "is read-only";
    error_ = ERROR_ACCESS_DENIED;
    return;
  }
  const DWORD folderAttributes = ::GetFileAttributesW(folder.c_str());
  if (folderAttributes == INVALID_FILE_ATTRIBUTES || (folderAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    Fail("its folder cannot be opened", folderAttributes == INVALID_FILE_ATTRIBUTES ? LastError() : ERROR_DIRECTORY);
    return;
  }

  const DWORD attributes = exists && (old.dwFileAttributes & KeptAttributes) != 0 ? old.dwFileAttributes & KeptAttributes : FILE_ATTRIBUTE_NORMAL;
  HANDLE created = INVALID_HANDLE_VALUE;
  std::wstring newPath;
  for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
    newPath = folder + (folder.empty() || IsSeparator(folder.back()) ? L"" : L"\\") + NewFileName();
    if (RunStep(FileStep::Create, [&] {
          created = ::CreateFileW(newPath.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
          return created != INVALID_HANDLE_VALUE;
        })) {
      break;
    }
    if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  if (created == INVALID_HANDLE_VALUE) {
    Fail(std::string(NoNewFile), LastError());
    return;
  }
  newName_ = Utf8OfWide(newPath);
  new_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(created), _O_RDWR | _O_BINARY);
  if (new_ < 0) {
    ::CloseHandle(created);
    Fail(std::string(NoNewFile), ERROR_TOO_MANY_OPEN_FILES);
  }
}

FileReplacement::~FileReplacement() { Discard(); }

void FileReplacement::Discard() {
  if (new_ >= 0) ::_close(new_);
  new_ = -1;
  if (!newName_.empty() && !replaced_) ::DeleteFileW(WideOfUtf8(newName_).c_str());
  newName_.clear();
}

bool FileReplacement::Fail(const std::string& what, int error) {
  if (problem_.empty()) {
    problem_ = what + ": " + SystemErrorText(error);
    error_ = error;
  }
  Discard();
  return false;
}

bool FileReplacement::Write(std::span<const std::uint8_t> bytes) {
  if (!Ok()) return false;
  while (!bytes.empty()) {
    const auto piece = static_cast<DWORD>(std::min(bytes.size(), CopyPiece));
    DWORD put = 0;
    if (!RunStep(FileStep::Write, [&] { return ::WriteFile(WindowsHandle(new_), bytes.data(), piece, &put, nullptr) != 0; }))
      return Fail("the new content cannot be written", LastError());
    if (put == 0) return Fail("the new content cannot be written", ERROR_DISK_FULL);
    bytes = bytes.subspan(put);
  }
  return true;
}

bool FileReplacement::CopyFrom(int handle, std::int64_t offset, std::int64_t count) {
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::min<std::int64_t>(count, CopyPiece)));
  while (Ok() && count > 0) {
    const auto piece = static_cast<DWORD>(std::min<std::int64_t>(count, CopyPiece));
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    if (!::ReadFile(WindowsHandle(handle), buffer.data(), piece, &got, &at) && ::GetLastError() != ERROR_HANDLE_EOF)
      return Fail("the file cannot be read", LastError());
    if (got == 0) {
      problem_ = "the file became shorter while it was being saved";
      Discard();
      return false;
    }
    if (!Write({buffer.data(), got})) return false;
    offset += got;
    count -= got;
  }
  return Ok();
}

bool FileReplacement::Commit() {
  FileHandle none;
  return Commit(none, {});
}

bool FileReplacement::Commit(FileHandle& old, const FileStamp& expected) {
  if (!Ok()) return false;
  if (!RunStep(FileStep::Flush, [&] { return ::FlushFileBuffers(WindowsHandle(new_)) != 0; }))
    return Fail("the new content cannot be flushed to disk", LastError());
  newStamp_ = StampOfHandle(new_);
  const int closed = ::_close(new_);
  new_ = -1;
  if (closed != 0) return Fail("the new content cannot be written", LastError());
  if (old.IsOpen()) {
    old.Close();
    if (StampOfPath(name_) != expected) {
      problem_ = "was changed by another program while being saved";
      Discard();
      return false;
    }
  }
  if (!RunStep(FileStep::Rename, [&] {
        return ::MoveFileExW(WideOfUtf8(newName_).c_str(), WideOfUtf8(name_).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
      })) {
    return Fail("the new file cannot be renamed over the old one", LastError());
  }
  replaced_ = true;
  newName_.clear();
  return true;
}

std::string ReplaceFileContent(const std::string& path, std::span<const std::uint8_t> bytes) {
  FileReplacement replacement(path);
  replacement.Write(bytes);
  replacement.Commit();
  return replacement.Problem();
}

bool FolderRefusedNewFile(std::string_view problem) { return problem.starts_with(NoNewFile); }

}  // namespace platform::system

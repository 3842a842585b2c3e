// What the file handle and the open's result do the same on every system; opening, closing
// and the file operations are the system's (Files.cpp, FilesWin32.cpp).
#include "platform/system/Files.h"

#include <utility>
#include <variant>

namespace platform::system {

FileHandle::~FileHandle() { Close(); }

FileHandle::FileHandle(FileHandle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    Close();
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

FileHandle FileOpenResult::TakeHandle() {
  if (auto* handle = std::get_if<FileHandle>(&result_)) return std::move(*handle);
  return {};
}

const FileOpenFailure& FileOpenResult::Failure() const {
  static const FileOpenFailure none;
  const auto* failure = std::get_if<FileOpenFailure>(&result_);
  return failure ? *failure : none;
}

}  // namespace platform::system

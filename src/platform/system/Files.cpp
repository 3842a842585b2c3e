#include "platform/system/Files.h"

#include <cerrno>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/FileFaults.h"
#include "platform/system/SystemError.h"

namespace platform::system {

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void FileHandle::Close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

std::int64_t FileHandle::Seek(std::int64_t offset, int origin) const {
  int whence = 0;
  switch (origin) {
    case 0: whence = SEEK_SET; break;
    case 1: whence = SEEK_CUR; break;
    case 2: whence = SEEK_END; break;
    default: return -1;
  }
  off_t position = ::lseek(descriptor_, static_cast<off_t>(offset), whence);
  return position < 0 ? -1 : static_cast<std::int64_t>(position);
}

std::int64_t FileHandle::Read(void* buffer, std::size_t count) const {
  auto* bytes = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    ssize_t got = ::read(descriptor_, bytes + done, count - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return done > 0 ? static_cast<std::int64_t>(done) : -1;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<std::int64_t>(done);
}

std::int64_t FileHandle::Write(const void* buffer, std::size_t count) const {
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    ssize_t put = -1;
    if (int fault = InjectedFileFault(FileStep::Write)) {
      errno = fault;
    } else {
      put = ::write(descriptor_, bytes + done, count - done);
    }
    if (put < 0) {
      if (errno == EINTR) continue;
      return done > 0 ? static_cast<std::int64_t>(done) : -1;
    }
    if (put == 0) break;
    done += static_cast<std::size_t>(put);
  }
  return static_cast<std::int64_t>(done);
}

bool FileHandle::Truncate() const {
  off_t position = ::lseek(descriptor_, 0, SEEK_CUR);
  if (int fault = InjectedFileFault(FileStep::Truncate)) {
    errno = fault;
    return false;
  }
  return position >= 0 && ::ftruncate(descriptor_, position) == 0;
}

bool FileOpenFailure::FoundHeld() const { return Error == EWOULDBLOCK; }

namespace {

FileOpenFailure Failed(std::string problem, int error) { return {std::move(problem), error}; }

FileOpenFailure SystemFailure(int error) { return Failed(SystemErrorText(error), error); }

// Why path could not be opened, judged by what it names.
FileOpenFailure OpenRefused(const std::string& path, int error) {
  struct stat info {};
  if (error == EISDIR || (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))) return Failed("is a folder", EISDIR);
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return Failed("not a regular file", ENODEV);
  return SystemFailure(error);
}

// Makes the open file one this program may hold: a regular file, in blocking mode, locked
// exclusively. Gives why it is not, or nothing when it is.
std::optional<FileOpenFailure> Prepare(const FileHandle& file) {
  struct stat info {};
  if (::fstat(file.Descriptor(), &info) != 0) return SystemFailure(errno);
  if (S_ISDIR(info.st_mode)) return Failed("is a folder", EISDIR);
  if (!S_ISREG(info.st_mode)) return Failed("not a regular file", ENODEV);
  int flags = ::fcntl(file.Descriptor(), F_GETFL);
  if (flags < 0 || ::fcntl(file.Descriptor(), F_SETFL, flags & ~O_NONBLOCK) < 0) return SystemFailure(errno);
  // The lock belongs to this open file description, so a second open of the same file fails
  // to take it, whether in this process or another.
  if (::flock(file.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return Failed("is open in this or another program", EWOULDBLOCK);
    return SystemFailure(errno);
  }
  return std::nullopt;
}

}  // namespace

FileOpenResult FileOpen(const std::string& path, int mode) {
  int access = 0;
  if (mode == fmOpenRead) {
    access = O_RDONLY;
  } else if (mode == fmOpenReadWrite) {
    access = O_RDWR;
  } else {
    return Failed("unknown open mode", EINVAL);
  }
  // O_NONBLOCK keeps the open itself from waiting on a FIFO; such files are refused after it.
  FileHandle file(::open(path.c_str(), access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!file.IsOpen()) {
    const int error = errno;
    return OpenRefused(path, error);
  }
  if (std::optional<FileOpenFailure> failure = Prepare(file)) return std::move(*failure);
  return FileOpenResult(std::move(file));
}

}  // namespace platform::system

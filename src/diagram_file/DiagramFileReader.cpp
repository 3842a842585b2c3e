#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

#include "diagram_file/DiagramDecode.h"
#include "diagram_file/DiagramFile.h"
#include "platform/system/Files.h"

namespace dgr {

using platform::system::FileClose;
using platform::system::FileOpen;
using platform::system::FileOpenFoundHeld;
using platform::system::FileOpenProblem;
using platform::system::FileRead;
using platform::system::FileSeek;
using platform::system::fmOpenRead;

const char* ReadStatusText(ReadStatus status) {
  switch (status) {
    case ReadStatus::Ok: return "ok";
    case ReadStatus::Missing: return "no such file";
    case ReadStatus::Folder: return "is a folder";
    case ReadStatus::Held: return "is open in this or another program";
    case ReadStatus::CannotOpen: return "cannot be opened";
    case ReadStatus::SegmentCountOutOfRange: return "segment count out of range";
  }
  return "cannot be opened";
}

namespace {

// Why an open of path failed, judged after the fact.
ReadStatus OpenFailure(const std::string& path) {
  if (FileOpenFoundHeld()) return ReadStatus::Held;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::CannotOpen;
  return S_ISDIR(info.st_mode) ? ReadStatus::Folder : ReadStatus::CannotOpen;
}

class OpenFileSource final : public DiagramByteSource {
public:
  OpenFileSource(int handle, std::int64_t size) : handle_(handle), size_(size) {}
  std::int64_t Size() const override { return size_; }
  std::int64_t ReadAt(std::int64_t offset, std::uint8_t* out, std::size_t size) override {
    std::fill(out, out + size, std::uint8_t{0});
    if (size == 0 || FileSeek(handle_, offset, 0) != offset) return 0;
    return FileRead(handle_, out, size);
  }

private:
  int handle_;
  std::int64_t size_;
};

}  // namespace

DiagramFileReader::DiagramFileReader(const std::string& path) {
  handle_ = FileOpen(path, fmOpenRead);
  if (handle_ <= 0) {
    handle_ = 0;
    status_ = OpenFailure(path);
    problem_ = FileOpenProblem();
    return;
  }
  OpenFileSource source(handle_, std::max<std::int64_t>(FileSeek(handle_, 0, 2), 0));
  status_ = DecodeDiagramFile(source, file_);
  if (status_ != ReadStatus::Ok) {
    Close();
    problem_ = ReadStatusText(status_);
    return;
  }
  identity_ = IdentifyOpenFile(handle_);
}

DiagramFileReader::~DiagramFileReader() { Close(); }

void DiagramFileReader::Close() {
  if (handle_ > 0) FileClose(handle_);
  handle_ = 0;
}

ReadStatus ReadDiagramFile(const std::string& path, DiagramFile& file) {
  DiagramFileReader reader(path);
  if (reader.Ok()) file = std::move(reader.File());
  return reader.Status();
}

}  // namespace dgr

/*
 * Opens a diagram file without sharing and decodes it through an OpenFileSource over the held
 * handle. On success it records the file's identity for the change check of a later save. A failed
 * open is classified after the fact into a ReadStatus. A failed decode closes the handle at once,
 * so only a good read keeps the file held. ReadDiagramFile wraps the reader for a one-shot read.
 */
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "diagram_file/DiagramDecode.h"
#include "diagram_file/DiagramFile.h"
#include "platform/system/Files.h"
#include "platform/system/Utf8Path.h"

namespace dgr {

using platform::system::FileHandle;
using platform::system::FileOpen;
using platform::system::FileOpenFailure;
using platform::system::FileOpenResult;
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
ReadStatus OpenFailure(const std::string& path, const FileOpenFailure& failure) {
  // Held is tested before the path's status, since a held file still exists and would otherwise be
  // reported as CannotOpen.
  if (failure.FoundHeld()) return ReadStatus::Held;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(platform::system::PathOfUtf8(path), error);
  // not_found is tested before the error code, because status also reports a missing path through
  // the error, and that case must count as Missing.
  if (status.type() == std::filesystem::file_type::not_found) return ReadStatus::Missing;
  if (error) return ReadStatus::CannotOpen;
  return status.type() == std::filesystem::file_type::directory ? ReadStatus::Folder : ReadStatus::CannotOpen;
}

class OpenFileSource final : public DiagramByteSource {
public:
  OpenFileSource(const FileHandle& handle, std::int64_t size) : handle_(handle), size_(size) {}
  std::int64_t Size() const override { return size_; }
  std::int64_t ReadAt(std::int64_t offset, std::uint8_t* out, std::size_t size) override {
    std::fill(out, out + size, std::uint8_t{0});
    // A seek that lands anywhere but offset gives no bytes; the zeroed buffer stands as the data
    // read.
    if (size == 0 || handle_.Seek(offset, 0) != offset) return 0;
    return handle_.Read(out, size);
  }

private:
  const FileHandle& handle_;
  std::int64_t size_;
};

}  // namespace

DiagramFileReader::DiagramFileReader(const std::string& path) {
  FileOpenResult opened = FileOpen(path, fmOpenRead);
  if (!opened.Ok()) {
    status_ = OpenFailure(path, opened.Failure());
    problem_ = opened.Failure().Problem;
    return;
  }
  handle_ = opened.TakeHandle();
  // Seeking to the end gives the size; a failed, negative seek counts as an empty file, so every
  // read gives zeros.
  OpenFileSource source(handle_, std::max<std::int64_t>(handle_.Seek(0, 2), 0));
  status_ = DecodeDiagramFile(source, file_);
  if (status_ != ReadStatus::Ok) {
    Close();
    problem_ = ReadStatusText(status_);
    return;
  }
  // The identity is taken while the handle is still held, so it describes the bytes just decoded.
  identity_ = IdentifyOpenFile(handle_.Descriptor());
}

DiagramFileReader::~DiagramFileReader() { Close(); }

void DiagramFileReader::Close() { handle_.Close(); }

ReadStatus ReadDiagramFile(const std::string& path, DiagramFile& file) {
  DiagramFileReader reader(path);
  // Only a good read moves the file out; on failure the caller's file is left untouched.
  if (reader.Ok()) file = std::move(reader.File());
  return reader.Status();
}

}  // namespace dgr

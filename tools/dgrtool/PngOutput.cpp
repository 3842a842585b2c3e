/*
 * Writes a ColumnPicture as a PNG to standard output or to a file, after first refusing a size
 * that a PNG cannot hold. For standard output it encodes through EncodePng with a sink that writes
 * each chunk to std::cout.
 */
#include "PngOutput.h"

#include <iostream>
#include <span>

#include "Report.h"
#include "Streams.h"

namespace dgr {

bool WritePngOutput(const std::string& path, const platform::graphics::ColumnPicture& picture, const std::string& hint) {
  if (const std::string problem = platform::graphics::PngSizeProblem(picture.Width, picture.Height); !problem.empty()) {
    ReportFileProblem(path, problem + "; nothing written" + hint);
    return false;
  }
  const std::string problem =
      path == StandardStream ? platform::graphics::EncodePng(picture, [](std::span<const std::uint8_t> bytes) {
        // The stream's state after the write tells the encoder whether the bytes went out; an
        // empty problem string below means success.
        return static_cast<bool>(std::cout.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())));
      })
                             : platform::graphics::WritePngFile(path, picture);
  if (!problem.empty()) ReportFileProblem(path, problem);
  return problem.empty();
}

}  // namespace dgr

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/graphics/PngFile.h"

namespace platform::graphics {

// An 8-bit RGB PNG file written one row after another, its bytes handed to a sink as they are
// made. Every implementation makes the same bytes for the same picture and compression: for
// Thorough the filter of each row chosen by the least sum of absolute filtered values and zlib's
// default level, for Quick the Sub filter and level 1; zlib's filtered strategy, IDAT chunks of
// 8192 bytes.
class PngRowWriter {
public:
  PngRowWriter(int width, int height, const PngByteSink& sink, PngCompression compression);
  ~PngRowWriter();
  PngRowWriter(const PngRowWriter&) = delete;
  PngRowWriter& operator=(const PngRowWriter&) = delete;

  // Why the file stopped; "" while it goes on.
  const std::string& Problem() const;

  // Writes the next row: the picture's width in pixels, three bytes each.
  bool WriteRow(const std::uint8_t* row);

  // Ends the file after its last row.
  bool Finish();

private:
  struct Codec;
  std::unique_ptr<Codec> codec_;
};

}  // namespace platform::graphics

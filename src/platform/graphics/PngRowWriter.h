#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/graphics/PngFile.h"

namespace platform::graphics {

// An 8-bit PNG file written one row after another, its bytes handed to a sink on the thread that
// writes the rows. It makes the same bytes on every system: for Thorough the filter of each RGB
// row chosen by the least sum of absolute filtered values and zlib's default level, as libpng
// makes them; for Quick the Sub filter for RGB rows and level 1, bands of rows deflated on their
// own on other threads; zlib's filtered strategy, IDAT chunks of 8192 bytes. A picture written
// with a palette has rows of places in it, a byte a pixel, which are not filtered.
class PngRowWriter {
public:
  // With a palette of 1 to 256 colours, rows of places in it; without, RGB rows.
  PngRowWriter(int width, int height, const PngByteSink& sink, PngCompression compression, std::span<const TColor> palette = {});
  ~PngRowWriter();
  PngRowWriter(const PngRowWriter&) = delete;
  PngRowWriter& operator=(const PngRowWriter&) = delete;

  // Why the file stopped; "" while it goes on.
  const std::string& Problem() const;

  // Writes the next row: the picture's width in pixels, three bytes each, or one with a palette.
  bool WriteRow(const std::uint8_t* row);

  // Ends the file after its last row.
  bool Finish();

private:
  struct Codec;
  std::unique_ptr<Codec> codec_;
};

}  // namespace platform::graphics

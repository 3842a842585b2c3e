#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/PngFile.h"
#include "platform/system/Utf8Path.h"

// The PNG reader over zlib alone: files of 8 bits a sample in grey, RGB or palette colours,
// without interlacing, as this program writes them; every other file is refused.

namespace platform::graphics {

namespace {

constexpr std::uint8_t Signature[] = {137, 80, 78, 71, 13, 10, 26, 10};

enum ColourType : std::uint8_t { Grey = 0, Rgb = 2, Palette = 3 };

std::uint32_t Uint32At(const std::uint8_t* bytes) {
  return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

struct PngImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t colourType = 0;
  std::vector<std::uint8_t> palette;  // three bytes an entry
  std::vector<std::uint8_t> compressed;
};

// The chunks of the file, each with its CRC checked, up to IEND; nothing when the file is
// malformed or of a kind this reader refuses.
std::optional<PngImage> ParseChunks(const std::vector<std::uint8_t>& file) {
  if (file.size() < sizeof Signature || !std::equal(std::begin(Signature), std::end(Signature), file.begin())) return std::nullopt;
  PngImage image;
  bool header = false;
  for (std::size_t at = sizeof Signature; at + 12 <= file.size();) {
    const std::uint32_t length = Uint32At(&file[at]);
    if (length > file.size() - at - 12) return std::nullopt;
    const std::uint8_t* type = &file[at + 4];
    const std::uint8_t* data = type + 4;
    if (crc32(0, type, length + 4) != Uint32At(data + length)) return std::nullopt;
    const std::string name(type, type + 4);
    if (name == "IHDR") {
      if (length != 13) return std::nullopt;
      image.width = Uint32At(data);
      image.height = Uint32At(data + 4);
      image.colourType = data[9];
      const bool supported = data[8] == 8 && (image.colourType == Grey || image.colourType == Rgb || image.colourType == Palette) &&
                             data[10] == 0 && data[11] == 0 && data[12] == 0;
      if (!supported || image.width == 0 || image.height == 0 || image.width > std::uint32_t(MaxPngWidth) ||
          image.height > std::uint32_t(MaxPngHeight))
        return std::nullopt;
      header = true;
    } else if (name == "PLTE") {
      image.palette.assign(data, data + length);
    } else if (name == "IDAT") {
      image.compressed.insert(image.compressed.end(), data, data + length);
    } else if (name == "IEND") {
      if (!header || (image.colourType == Palette && image.palette.empty())) return std::nullopt;
      return image;
    }
    at += 12 + std::size_t(length);
  }
  return std::nullopt;
}

// The filtered rows, each its filter type and then its bytes; nothing unless the data holds
// exactly expected bytes.
std::optional<std::vector<std::uint8_t>> Inflate(const std::vector<std::uint8_t>& compressed, std::size_t expected) {
  // Deflate makes at most about 1032 bytes of one, so a header claiming more is refused before
  // anything is held for it.
  if (expected / 1032 > compressed.size()) return std::nullopt;
  std::vector<std::uint8_t> rows(expected);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<std::uint8_t*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = rows.data();
  stream.avail_out = static_cast<uInt>(rows.size());
  const int result = inflate(&stream, Z_FINISH);
  const bool whole = result == Z_STREAM_END && stream.avail_out == 0;
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return rows;
}

std::uint8_t Paeth(int left, int up, int upLeft) {
  const int toUp = std::abs(up - upLeft);
  const int toLeft = std::abs(left - upLeft);
  const int toUpLeft = std::abs(left + up - 2 * upLeft);
  if (toUp <= toLeft && toUp <= toUpLeft) return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(toLeft <= toUpLeft ? up : upLeft);
}

// Undoes the filter of row in place, given the row above (zeros above the first).
bool Unfilter(std::uint8_t type, std::uint8_t* row, const std::uint8_t* above, std::size_t count, std::size_t pixelBytes) {
  for (std::size_t i = 0; i < count; ++i) {
    const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
    const int up = above[i];
    const int upLeft = i >= pixelBytes ? above[i - pixelBytes] : 0;
    switch (type) {
      case 0: break;
      case 1: row[i] = static_cast<std::uint8_t>(row[i] + left); break;
      case 2: row[i] = static_cast<std::uint8_t>(row[i] + up); break;
      case 3: row[i] = static_cast<std::uint8_t>(row[i] + (left + up) / 2); break;
      case 4: row[i] = static_cast<std::uint8_t>(row[i] + Paeth(left, up, upLeft)); break;
      default: return false;
    }
  }
  return true;
}

}  // namespace

bool ReadPng(const std::string& path, TBitmap& bitmap) {
  std::ifstream in(platform::system::PathOfUtf8(path), std::ios::binary);
  if (!in) return false;
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::optional<PngImage> image = ParseChunks(file);
  if (!image) return false;
  const std::size_t pixelBytes = image->colourType == Rgb ? 3 : 1;
  const std::size_t rowBytes = image->width * pixelBytes;
  std::optional<std::vector<std::uint8_t>> rows = Inflate(image->compressed, (rowBytes + 1) * image->height);
  if (!rows) return false;

  TBitmap result(int(image->width), int(image->height));
  const std::vector<std::uint8_t> zeros(rowBytes);
  const std::uint8_t* above = zeros.data();
  for (std::size_t y = 0; y < image->height; ++y) {
    std::uint8_t* row = rows->data() + y * (rowBytes + 1);
    if (!Unfilter(row[0], row + 1, above, rowBytes, pixelBytes)) return false;
    const std::uint8_t* samples = row + 1;
    TColor* to = result.Row(int(y));
    for (std::size_t x = 0; x < image->width; ++x) {
      switch (image->colourType) {
        case Rgb: to[x] = RGBColor(samples[3 * x], samples[3 * x + 1], samples[3 * x + 2]); break;
        case Grey: to[x] = RGBColor(samples[x], samples[x], samples[x]); break;
        default: {
          const std::size_t entry = std::size_t(samples[x]) * 3;
          if (entry + 3 > image->palette.size()) return false;
          to[x] = RGBColor(image->palette[entry], image->palette[entry + 1], image->palette[entry + 2]);
        }
      }
    }
    above = samples;
  }
  bitmap = std::move(result);
  return true;
}

}  // namespace platform::graphics

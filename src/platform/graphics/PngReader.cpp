/*
 * Reads a PNG file through libpng's simplified API, which converts whatever the file holds to
 * 8-bit RGB, then copies the pixels into a new bitmap that replaces the caller's only once every
 * row is in.
 */
#include <png.h>

#include <vector>

#include "platform/graphics/PngFile.h"

namespace platform::graphics {

bool ReadPng(const std::string& path, TBitmap& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  // Sized after the format is set, so it holds three bytes a pixel, with rows packed as the zero
  // stride below asks and the row offsets assume.
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  TBitmap result(int(image.width), int(image.height));
  for (int y = 0; y < result.Height(); ++y) {
    const png_byte* from = pixels.data() + std::size_t(y) * image.width * 3;
    TColor* to = result.Row(y);
    for (int x = 0; x < result.Width(); ++x) to[x] = RGBColor(from[3 * x], from[3 * x + 1], from[3 * x + 2]);
  }
  bitmap = std::move(result);
  return true;
}

}  // namespace platform::graphics

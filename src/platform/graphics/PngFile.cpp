#include "platform/graphics/PngFile.h"

#include <png.h>

#include <algorithm>

#include <fmt/format.h>

#include "platform/graphics/Compose.h"
#include "platform/system/FileReplacement.h"

namespace platform::graphics {

static_assert(MaxPngWidth <= PNG_USER_WIDTH_MAX && MaxPngHeight <= PNG_USER_HEIGHT_MAX,
              "libpng refuses PNG files this large");

namespace {

constexpr int RgbBytes = 3;

// An 8-bit RGB PNG file written one row after another. libpng reports errors by longjmp, so each
// call into it is made from a method that holds nothing needing a destructor.
class PngRowWriter {
public:
  PngRowWriter(int width, int height, const PngByteSink& sink) : sink_(sink) {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
    if (png_) info_ = png_create_info_struct(png_);
    if (!png_ || !info_) {
      problem_ = "out of memory";
      return;
    }
    if (setjmp(png_jmpbuf(png_))) return;
    png_set_write_fn(png_, this, OnBytes, OnFlush);
    png_set_IHDR(png_, info_, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png_, info_);
  }
  ~PngRowWriter() { png_destroy_write_struct(&png_, &info_); }
  PngRowWriter(const PngRowWriter&) = delete;
  PngRowWriter& operator=(const PngRowWriter&) = delete;

  const std::string& Problem() const { return problem_; }

  // Writes the next row: the picture's width in pixels, three bytes each.
  bool WriteRow(const std::uint8_t* row) {
    if (!problem_.empty()) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_write_row(png_, row);
    return true;
  }

  // Ends the file after its last row.
  bool Finish() {
    if (!problem_.empty()) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_write_end(png_, nullptr);
    return true;
  }

private:
  static PngRowWriter& Of(png_structp png) { return *static_cast<PngRowWriter*>(png_get_error_ptr(png)); }
  static void OnError(png_structp png, png_const_charp message) {
    PngRowWriter& writer = Of(png);
    if (writer.problem_.empty()) writer.problem_ = message;
    png_longjmp(png, 1);
  }
  static void OnWarning(png_structp, png_const_charp) {}
  static void OnBytes(png_structp png, png_bytep data, png_size_t length) {
    if (!Of(png).sink_({data, length})) png_error(png, "the PNG file cannot be written");
  }
  static void OnFlush(png_structp) {}

  const PngByteSink& sink_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::string problem_;
};

// Writes count pixels as RGB bytes, three to a pixel.
void PutRgb(const TColor* from, int count, std::uint8_t* to) {
  for (int x = 0; x < count; ++x, to += RgbBytes) {
    to[0] = RedOf(from[x]);
    to[1] = GreenOf(from[x]);
    to[2] = BlueOf(from[x]);
  }
}

}  // namespace

std::string PngSizeProblem(int width, int height) {
  if (width <= 0 || height <= 0) return "the picture is empty";
  if (width > MaxPngWidth)
    return fmt::format("the picture is {} pixels wide, wider than the {} a PNG file may be", width, MaxPngWidth);
  if (height > MaxPngHeight)
    return fmt::format("the picture is {} pixels high, higher than the {} a PNG file may be", height, MaxPngHeight);
  return "";
}

std::string EncodePng(const ColumnPicture& picture, const PngByteSink& sink, std::size_t workingBytes) {
  if (std::string problem = PngSizeProblem(picture.Width, picture.Height); !problem.empty()) return problem;
  const int width = picture.Width;
  const int height = picture.Height;
  // A quarter of the memory for a run of rendered columns, the rest for a block of rows.
  const std::size_t rowBytes = std::size_t(width) * RgbBytes;
  const int blockRows = static_cast<int>(std::clamp<std::size_t>(workingBytes / 4 * 3 / rowBytes, 1, std::size_t(height)));
  const int runColumns =
      static_cast<int>(std::clamp<std::size_t>(workingBytes / 4 / (std::size_t(height) * sizeof(TColor)), 1, std::size_t(width)));

  PngRowWriter writer(width, height, sink);
  std::vector<std::uint8_t> block(std::size_t(blockRows) * rowBytes);
  for (int top = 0; top < height && writer.Problem().empty(); top += blockRows) {
    const int rows = std::min(blockRows, height - top);
    for (int first = 0; first < width; first += runColumns) {
      const int count = std::min(runColumns, width - first);
      const TBitmap run = picture.Render(first, count);
      if (run.Width() != count || run.Height() != height) {
        return fmt::format("columns {} to {} were rendered {} by {} pixels instead of {} by {}", first,
                           first + count - 1, run.Width(), run.Height(), count, height);
      }
      for (int y = 0; y < rows; ++y) PutRgb(run.Row(top + y), count, block.data() + std::size_t(y) * rowBytes + std::size_t(first) * RgbBytes);
    }
    for (int y = 0; y < rows; ++y) writer.WriteRow(block.data() + std::size_t(y) * rowBytes);
  }
  writer.Finish();
  return writer.Problem();
}

std::string WritePngFile(const std::string& path, const ColumnPicture& picture) {
  // Refused before a new file is made beside the old one.
  if (std::string problem = PngSizeProblem(picture.Width, picture.Height); !problem.empty()) return problem;
  platform::system::FileReplacement replacement(path);
  const std::string problem = EncodePng(picture, [&](std::span<const std::uint8_t> bytes) { return replacement.Write(bytes); });
  // The replacement's own problem names the system's reason where it refused the bytes.
  if (!replacement.Ok()) return replacement.Problem();
  if (!problem.empty()) return problem;
  replacement.Commit();
  return replacement.Problem();
}

namespace {

// The bitmap as a picture rendered by runs of columns, each copied out of it.
ColumnPicture PictureOf(const TBitmap& bitmap) {
  return {bitmap.Width(), bitmap.Height(), [&bitmap](int first, int count) {
            TBitmap run = TBitmap::Unfilled(count, bitmap.Height());
            DrawOpaque(run, -first, 0, bitmap);
            return run;
          }};
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const TBitmap& bitmap) {
  std::vector<std::uint8_t> bytes;
  const std::string problem = EncodePng(PictureOf(bitmap), [&](std::span<const std::uint8_t> piece) {
    bytes.insert(bytes.end(), piece.begin(), piece.end());
    return true;
  });
  if (!problem.empty()) bytes.clear();
  return bytes;
}

std::string WritePngFile(const std::string& path, const TBitmap& bitmap) { return WritePngFile(path, PictureOf(bitmap)); }

bool WritePng(const std::string& path, const TBitmap& bitmap) { return WritePngFile(path, bitmap).empty(); }

bool ReadPng(const std::string& path, TBitmap& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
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

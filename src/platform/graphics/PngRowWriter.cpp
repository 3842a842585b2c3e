#include "platform/graphics/PngRowWriter.h"

#include <png.h>

namespace platform::graphics {

static_assert(MaxPngWidth <= PNG_USER_WIDTH_MAX && MaxPngHeight <= PNG_USER_HEIGHT_MAX,
              "libpng refuses PNG files this large");

// libpng reports errors by longjmp, so each call into it is made from a method that holds
// nothing needing a destructor.
struct PngRowWriter::Codec {
  Codec(int width, int height, const PngByteSink& sink, PngCompression compression) : sink(sink) {
    png = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
    if (png) info = png_create_info_struct(png);
    if (!png || !info) {
      problem = "out of memory";
      return;
    }
    if (setjmp(png_jmpbuf(png))) return;
    png_set_write_fn(png, this, OnBytes, OnFlush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (compression == PngCompression::Quick) {
      png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
      png_set_compression_level(png, 1);
    }
    png_write_info(png, info);
  }
  ~Codec() { png_destroy_write_struct(&png, &info); }
  Codec(const Codec&) = delete;
  Codec& operator=(const Codec&) = delete;

  bool WriteRow(const std::uint8_t* row) {
    if (!problem.empty()) return false;
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_row(png, row);
    return true;
  }

  bool Finish() {
    if (!problem.empty()) return false;
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_end(png, nullptr);
    return true;
  }

  static Codec& Of(png_structp png) { return *static_cast<Codec*>(png_get_error_ptr(png)); }
  static void OnError(png_structp png, png_const_charp message) {
    Codec& codec = Of(png);
    if (codec.problem.empty()) codec.problem = message;
    png_longjmp(png, 1);
  }
  static void OnWarning(png_structp, png_const_charp) {}
  static void OnBytes(png_structp png, png_bytep data, png_size_t length) {
    if (!Of(png).sink({data, length})) png_error(png, "the PNG file cannot be written");
  }
  static void OnFlush(png_structp) {}

  const PngByteSink& sink;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::string problem;
};

PngRowWriter::PngRowWriter(int width, int height, const PngByteSink& sink, PngCompression compression)
    : codec_(std::make_unique<Codec>(width, height, sink, compression)) {}

PngRowWriter::~PngRowWriter() = default;

const std::string& PngRowWriter::Problem() const { return codec_->problem; }

bool PngRowWriter::WriteRow(const std::uint8_t* row) { return codec_->WriteRow(row); }

bool PngRowWriter::Finish() { return codec_->Finish(); }

}  // namespace platform::graphics

#include "platform/graphics/PngFile.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/graphics/Compose.h"
#include "platform/graphics/PngRowWriter.h"
#include "platform/system/FileReplacement.h"

namespace platform::graphics {

namespace {

constexpr int RgbBytes = 3;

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

  PngRowWriter writer(width, height, sink, picture.Compression);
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

}  // namespace platform::graphics

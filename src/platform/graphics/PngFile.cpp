#include "platform/graphics/PngFile.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "platform/graphics/Compose.h"
#include "platform/graphics/PngRowWriter.h"
#include "platform/system/FileReplacement.h"

namespace platform::graphics {

namespace {

constexpr int RgbBytes = 3;
// A band of rows rendered at a time, when a picture renders rows: small enough that the same
// memory serves band after band.
constexpr std::size_t RowBandBytes = std::size_t(256) << 10;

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

namespace {

// The colours of a picture of at most 256 colours, found pixel by pixel, then ordered by value
// as its palette, each pixel written as its colour's place in it. Only the channels a PNG file
// keeps count. A colour's entry takes two lookups, as quick on noise as on runs of one colour: a
// page of entries for each value of the colour's upper 12 bits that occurs, its lower 12 bits
// choosing the entry.
class Palette {
public:
  // Adds the colours of count pixels; false once they are more than 256.
  bool Add(const TColor* pixels, int count) {
    for (int x = 0; x < count; ++x) {
      const TColor colour = pixels[x] & 0xFFFFFF;
      std::unique_ptr<Page>& page = pages_[colour >> LowBits];
      if (!page) page = std::make_unique<Page>();
      std::uint16_t& entry = (*page)[colour & LowMask];
      if (entry != 0) continue;
      if (colours_.size() == MaxColours) return false;
      colours_.push_back(colour);
      entry = std::uint16_t(colours_.size());
    }
    return true;
  }

  // Orders the colours by value, the order of the palette and the places written from here on.
  void Sort() {
    std::sort(colours_.begin(), colours_.end());
    for (std::size_t place = 0; place < colours_.size(); ++place)
      (*pages_[colours_[place] >> LowBits])[colours_[place] & LowMask] = std::uint16_t(place + 1);
  }

  const std::vector<TColor>& Colours() const { return colours_; }

  // Writes the places of count pixels to to; false for a colour the palette lacks.
  bool Put(const TColor* from, int count, std::uint8_t* to) const {
    for (int x = 0; x < count; ++x) {
      const TColor colour = from[x] & 0xFFFFFF;
      const Page* page = pages_[colour >> LowBits].get();
      if (!page || (*page)[colour & LowMask] == 0) return false;
      to[x] = std::uint8_t((*page)[colour & LowMask] - 1);
    }
    return true;
  }

private:
  static constexpr std::size_t MaxColours = 256;
  static constexpr int LowBits = 12;
  static constexpr TColor LowMask = (TColor(1) << LowBits) - 1;
  using Page = std::array<std::uint16_t, std::size_t(1) << LowBits>;  // place + 1 of each colour, or 0

  std::array<std::unique_ptr<Page>, std::size_t(1) << (24 - LowBits)> pages_;
  std::vector<TColor> colours_;
};

// Hands the picture's rows to onRow, top to bottom, from bands of whole rows, each rendered once,
// until onRow gives false. Gives "" or why a band came out at another size.
template <class OnRow>
std::string ForEachBandRow(const ColumnPicture& picture, std::size_t workingBytes, OnRow onRow) {
  const int width = picture.Width;
  const int height = picture.Height;
  const std::size_t bandBytes = std::min(workingBytes / 4, RowBandBytes);
  const int bandRows = static_cast<int>(std::clamp<std::size_t>(bandBytes / (std::size_t(width) * sizeof(TColor)), 1, std::size_t(height)));
  for (int top = 0; top < height; top += bandRows) {
    const int count = std::min(bandRows, height - top);
    const TBitmap band = picture.RenderRows(top, count);
    if (band.Width() != width || band.Height() != count) {
      return fmt::format("rows {} to {} were rendered {} by {} pixels instead of {} by {}", top, top + count - 1,
                         band.Width(), band.Height(), width, count);
    }
    for (int y = 0; y < count; ++y)
      if (!onRow(band.Row(y))) return "";
  }
  return "";
}

// Hands the picture's rows to onRow, top to bottom, until onRow gives false: a block of rows at a
// time, each block filled from runs of columns rendered one after another, put writing a run's
// part of a row as elementsPerPixel Elements a pixel. A quarter of the memory goes to a run, the
// rest to a block. Gives "" or why a run came out at another size.
template <class Element, class Put, class OnRow>
std::string ForEachBlockRow(const ColumnPicture& picture, std::size_t workingBytes, std::size_t elementsPerPixel, Put put,
                            OnRow onRow) {
  const int width = picture.Width;
  const int height = picture.Height;
  const std::size_t rowElements = std::size_t(width) * elementsPerPixel;
  const int blockRows =
      static_cast<int>(std::clamp<std::size_t>(workingBytes / 4 * 3 / (rowElements * sizeof(Element)), 1, std::size_t(height)));
  const int runColumns =
      static_cast<int>(std::clamp<std::size_t>(workingBytes / 4 / (std::size_t(height) * sizeof(TColor)), 1, std::size_t(width)));
  std::vector<Element> block(std::size_t(blockRows) * rowElements);
  for (int top = 0; top < height; top += blockRows) {
    const int rows = std::min(blockRows, height - top);
    for (int first = 0; first < width; first += runColumns) {
      const int count = std::min(runColumns, width - first);
      const TBitmap run = picture.Render(first, count);
      if (run.Width() != count || run.Height() != height) {
        return fmt::format("columns {} to {} were rendered {} by {} pixels instead of {} by {}", first,
                           first + count - 1, run.Width(), run.Height(), count, height);
      }
      for (int y = 0; y < rows; ++y)
        put(run.Row(top + y), count, block.data() + std::size_t(y) * rowElements + std::size_t(first) * elementsPerPixel);
    }
    for (int y = 0; y < rows; ++y)
      if (!onRow(block.data() + std::size_t(y) * rowElements)) return "";
  }
  return "";
}

// Writes the picture as RGB rows. Gives "" or why it stopped.
std::string EncodeRgb(const ColumnPicture& picture, const PngByteSink& sink, std::size_t workingBytes) {
  PngRowWriter writer(picture.Width, picture.Height, sink, picture.Compression);
  std::string problem;
  if (picture.RenderRows) {
    std::vector<std::uint8_t> row(std::size_t(picture.Width) * RgbBytes);
    problem = ForEachBandRow(picture, workingBytes, [&](const TColor* pixels) {
      PutRgb(pixels, picture.Width, row.data());
      return writer.WriteRow(row.data());
    });
  } else {
    problem = ForEachBlockRow<std::uint8_t>(picture, workingBytes, RgbBytes, PutRgb,
                                            [&](const std::uint8_t* row) { return writer.WriteRow(row); });
  }
  if (!problem.empty()) return problem;
  writer.Finish();
  return writer.Problem();
}

// The palette of a picture of at most 256 colours, its every pixel rendered once to find them;
// nothing for a picture of more, or one that renders at another size.
std::optional<Palette> FewColours(const ColumnPicture& picture, std::size_t workingBytes) {
  Palette palette;
  bool few = true;
  if (picture.RenderRows) {
    const std::string problem = ForEachBandRow(picture, workingBytes, [&](const TColor* row) {
      few = palette.Add(row, picture.Width);
      return few;
    });
    if (!problem.empty()) return std::nullopt;
  } else {
    const int runColumns = static_cast<int>(
        std::clamp<std::size_t>(workingBytes / 4 / (std::size_t(picture.Height) * sizeof(TColor)), 1, std::size_t(picture.Width)));
    for (int first = 0; first < picture.Width && few; first += runColumns) {
      const int count = std::min(runColumns, picture.Width - first);
      const TBitmap run = picture.Render(first, count);
      if (run.Width() != count || run.Height() != picture.Height) return std::nullopt;
      for (int y = 0; y < picture.Height && few; ++y) few = palette.Add(run.Row(y), count);
    }
  }
  if (!few) return std::nullopt;
  palette.Sort();
  return palette;
}

// Writes the picture as rows of places in its palette. Gives "" or why it stopped.
std::string EncodeIndexed(const ColumnPicture& picture, const Palette& palette, const PngByteSink& sink, std::size_t workingBytes) {
  PngRowWriter writer(picture.Width, picture.Height, sink, picture.Compression, palette.Colours());
  std::vector<std::uint8_t> row(std::size_t(picture.Width));
  bool known = true;
  const auto onRow = [&](const TColor* pixels) {
    known = palette.Put(pixels, picture.Width, row.data());
    return known && writer.WriteRow(row.data());
  };
  const std::string problem = picture.RenderRows
                                  ? ForEachBandRow(picture, workingBytes, onRow)
                                  : ForEachBlockRow<TColor>(picture, workingBytes, 1,
                                                            [](const TColor* from, int count, TColor* to) { std::copy_n(from, count, to); },
                                                            onRow);
  if (!problem.empty()) return problem;
  if (!known) return "the picture came out in other colours the second time it was rendered";
  writer.Finish();
  return writer.Problem();
}

}  // namespace

std::string EncodePng(const ColumnPicture& picture, const PngByteSink& sink, std::size_t workingBytes) {
  if (std::string problem = PngSizeProblem(picture.Width, picture.Height); !problem.empty()) return problem;
  // Quick finds whether a palette holds the picture's colours: a byte a pixel deflates in a third
  // of the time three do, into a smaller file.
  if (picture.Compression == PngCompression::Quick) {
    if (std::optional<Palette> palette = FewColours(picture, workingBytes)) return EncodeIndexed(picture, *palette, sink, workingBytes);
  }
  return EncodeRgb(picture, sink, workingBytes);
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

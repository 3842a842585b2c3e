#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace platform::graphics {

// The widest and the tallest PNG file written: libpng's limits for the files it writes and
// reads unless a program raises them, so every file written opens wherever libpng reads it.
inline constexpr int MaxPngWidth = 1000000;
inline constexpr int MaxPngHeight = 1000000;

// Why a picture of this size cannot be written as a PNG file, naming the limit it passes; ""
// when it can.
std::string PngSizeProblem(int width, int height);

// How hard a PNG file is compressed. Thorough writes RGB pixels, chooses each row's filter by
// trying them all and deflates at zlib's default level. Quick writes a picture of at most 256
// colours as places in a palette ordered by colour, unfiltered, having rendered it once more to
// find its colours, and any other as RGB pixels filtered against the pixel on the left; it
// deflates at level 1, each band of rows of about a mebibyte on its own and several at once on
// threads of their own: several times faster on large, noisy pictures, for files a little larger.
enum class PngCompression { Thorough, Quick };

// A picture rendered a run of columns at a time, as picture sources render: Render(first, count)
// gives columns [first, first + count) of it, every one of its Height rows. A picture that can
// also render a band of whole rows gives RenderRows(top, count): rows [top, top + count), every
// one of its Width columns; each pixel is then rendered once, however many rows it has.
struct ColumnPicture {
  int Width = 0;
  int Height = 0;
  std::function<TBitmap(int first, int count)> Render;
  PngCompression Compression = PngCompression::Thorough;
  std::function<TBitmap(int top, int count)> RenderRows{};
};

// Takes the next bytes of a PNG file; gives false when they cannot go where they must.
using PngByteSink = std::function<bool(std::span<const std::uint8_t>)>;

// What EncodePng holds of a picture at once, besides libpng's own few rows: a run of rendered
// columns and a block of whole rows.
inline constexpr std::size_t PngWorkingBytes = std::size_t(32) << 20;

// Encodes the picture as an 8-bit PNG file with its exact colours, handing the bytes to sink in
// order. A picture that is too wide or tall is refused before anything is rendered or handed on.
// A picture with RenderRows is rendered in bands of rows of at most a quarter of workingBytes
// each. Any other is written a block of rows at a time: each block is filled from runs of
// columns rendered one after another and then compressed, so no more than about workingBytes is
// held whatever the width; a picture whose rows do not all fit in one block is rendered once for
// each block. Quick first renders the picture once more, top to bottom or column by column, as
// far as it must to know whether a palette holds its colours. The bytes depend on the pixels and
// the compression alone. Gives "" or why it stopped; a sink that refuses bytes stops it.
std::string EncodePng(const ColumnPicture& picture, const PngByteSink& sink, std::size_t workingBytes = PngWorkingBytes);

// Writes the picture as a PNG file by replacing the file all at once
// (platform::system::FileReplacement): whatever stops the encoding, the file is left as it was.
// Gives "" on success, else the reason.
std::string WritePngFile(const std::string& path, const ColumnPicture& picture);

// The bitmap as the bytes of an 8-bit RGB PNG file with its exact colours; empty for an empty
// bitmap or one too large for a PNG file.
std::vector<std::uint8_t> EncodePng(const TBitmap& bitmap);

// WritePngFile for a picture that exists as one bitmap.
std::string WritePngFile(const std::string& path, const TBitmap& bitmap);

// WritePngFile, giving true on success.
bool WritePng(const std::string& path, const TBitmap& bitmap);

// Reads a PNG file into the bitmap, converting it to 8-bit RGB. Gives false, leaving the
// bitmap as it was, when the file is missing or no valid PNG. On Windows only files of 8 bits a
// sample in grey, RGB or palette colours without interlacing are read, those this program
// writes among them.
bool ReadPng(const std::string& path, TBitmap& bitmap);

}  // namespace platform::graphics

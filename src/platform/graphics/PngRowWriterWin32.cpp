#include "platform/graphics/PngRowWriter.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

// The PNG writer over zlib alone. It makes the bytes libpng 1.6 makes with its defaults, as
// the Linux build writes them, so that a picture gives the same file on both systems: the
// same filter choice per row, the same deflate settings, the same IDAT pieces and the same
// window size in the zlib header.

namespace platform::graphics {

namespace {

constexpr std::uint8_t Signature[] = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr std::size_t IdatBytes = 8192;
constexpr std::size_t PixelBytes = 3;
// The most image data (filter bytes included) for which the deflate window is made smaller.
constexpr std::size_t SmallImageBytes = 16384;

enum FilterType : std::uint8_t { NoFilter, SubFilter, UpFilter, AverageFilter, PaethFilter };

void PutUint32(std::vector<std::uint8_t>& to, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The size of the filtered image data, or a size beyond any small image where it is large.
std::size_t ImageDataBytes(std::size_t rowBytes, std::size_t height) {
  return rowBytes < 32768 && height < 32768 ? (rowBytes + 1) * height : 0xffffffffu;
}

// The deflate window: 2^15 bytes, halved while the image data and deflate's 262 bytes of look-ahead
// still fit into half of it.
int WindowBits(std::size_t dataBytes) {
  int bits = 15;
  if (dataBytes <= SmallImageBytes) {
    for (std::size_t half = std::size_t(1) << (bits - 1); dataBytes + 262 <= half; half >>= 1) --bits;
  }
  return bits == 8 ? 9 : bits;
}

// Lowers the window size the zlib header states to the smallest that holds the image data.
void NarrowZlibHeader(std::uint8_t* header, std::size_t dataBytes) {
  if (dataBytes > SmallImageBytes) return;
  unsigned cmf = header[0];
  if ((cmf & 0x0f) != 8 || (cmf & 0xf0) > 0x70) return;
  unsigned info = cmf >> 4;
  unsigned half = 1u << (info + 7);
  if (dataBytes > half) return;
  do {
    half >>= 1;
    --info;
  } while (info > 0 && dataBytes <= half);
  cmf = (cmf & 0x0f) | (info << 4);
  header[0] = static_cast<std::uint8_t>(cmf);
  unsigned flags = header[1] & 0xe0u;
  flags += 0x1f - ((cmf << 8) + flags) % 0x1f;
  header[1] = static_cast<std::uint8_t>(flags);
}

// How far a filtered row is from all zeros: each byte read as a signed distance.
std::size_t Cost(const std::vector<std::uint8_t>& filtered) {
  std::size_t sum = 0;
  for (std::size_t i = 1; i < filtered.size(); ++i) sum += filtered[i] < 128 ? filtered[i] : 256 - filtered[i];
  return sum;
}

std::uint8_t PaethPredictor(int left, int up, int upLeft) {
  const int toUp = std::abs(up - upLeft);
  const int toLeft = std::abs(left - upLeft);
  const int toUpLeft = std::abs(left + up - 2 * upLeft);
  if (toUp <= toLeft && toUp <= toUpLeft) return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(toLeft <= toUpLeft ? up : upLeft);
}

// The row filtered by type into filtered (its first byte the type), given the row above.
void Filter(FilterType type, const std::uint8_t* row, const std::vector<std::uint8_t>& above, std::vector<std::uint8_t>& filtered) {
  const std::size_t count = above.size();
  filtered[0] = type;
  for (std::size_t i = 0; i < count; ++i) {
    const int left = i >= PixelBytes ? row[i - PixelBytes] : 0;
    const int up = above[i];
    const int upLeft = i >= PixelBytes ? above[i - PixelBytes] : 0;
    int predicted = 0;
    switch (type) {
      case NoFilter: break;
      case SubFilter: predicted = left; break;
      case UpFilter: predicted = up; break;
      case AverageFilter: predicted = (left + up) / 2; break;
      case PaethFilter: predicted = PaethPredictor(left, up, upLeft); break;
    }
    filtered[i + 1] = static_cast<std::uint8_t>(row[i] - predicted);
  }
}

void AppendChunk(std::vector<std::uint8_t>& to, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
  PutUint32(to, static_cast<std::uint32_t>(size));
  const std::size_t typeAt = to.size();
  to.insert(to.end(), type, type + 4);
  if (size > 0) to.insert(to.end(), data, data + size);
  uLong crc = crc32(0, to.data() + typeAt, static_cast<uInt>(4 + size));
  PutUint32(to, static_cast<std::uint32_t>(crc));
}

}  // namespace

struct PngRowWriter::Codec {
  Codec(int width, int height, const PngByteSink& sink, PngCompression compression)
      : sink(sink), rowsLeft(height), above(std::size_t(width) * PixelBytes), filtered(above.size() + 1), best(filtered.size()),
        dataBytes(ImageDataBytes(above.size(), std::size_t(height))) {
    // A single row has no row above to filter against, a single column no pixel to the left.
    const bool quick = compression == PngCompression::Quick;
    if (quick) filters = {SubFilter};
    else if (height == 1) filters = {SubFilter};
    else if (width == 1) filters = {UpFilter};
    else filters = {SubFilter, UpFilter, AverageFilter, PaethFilter};
    if (width == 1 && (quick || height == 1)) filters.clear();
    // libpng uses a filter that is the only one allowed as it is, without weighing it against none.
    chooseFilter = !quick;
    const int strategy = filters.empty() ? Z_DEFAULT_STRATEGY : Z_FILTERED;
    if (deflateInit2(&stream, quick ? 1 : Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(dataBytes), 8, strategy) != Z_OK) {
      problem = "out of memory";
      return;
    }
    streamOpen = true;
    std::vector<std::uint8_t> head(std::begin(Signature), std::end(Signature));
    std::vector<std::uint8_t> header;
    PutUint32(header, static_cast<std::uint32_t>(width));
    PutUint32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
    AppendChunk(head, "IHDR", header.data(), header.size());
    Hand(head);
    StartIdat();
  }
  ~Codec() {
    if (streamOpen) deflateEnd(&stream);
  }
  Codec(const Codec&) = delete;
  Codec& operator=(const Codec&) = delete;

  // Filters the row into best with the filter that leaves the least cost, no filter first.
  void ChooseFilter(const std::uint8_t* row) {
    Filter(NoFilter, row, above, best);
    std::size_t least = Cost(best);
    for (FilterType type : filters) {
      Filter(type, row, above, filtered);
      if (const std::size_t cost = Cost(filtered); cost < least) {
        least = cost;
        best.swap(filtered);
      }
    }
  }

  bool WriteRow(const std::uint8_t* row) {
    if (!problem.empty()) return false;
    if (rowsLeft == 0) return Fail("more rows than the picture's height");
    if (chooseFilter) ChooseFilter(row);
    else Filter(filters.empty() ? NoFilter : filters.front(), row, above, best);
    std::memcpy(above.data(), row, above.size());
    --rowsLeft;
    if (!Compress(best.data(), best.size(), Z_NO_FLUSH)) return false;
    return rowsLeft > 0 || Compress(nullptr, 0, Z_FINISH);
  }

  bool Finish() {
    if (!problem.empty()) return false;
    if (rowsLeft != 0) return Fail("fewer rows than the picture's height");
    std::vector<std::uint8_t> end;
    AppendChunk(end, "IEND", nullptr, 0);
    return Hand(end);
  }

  bool Fail(const char* why) {
    if (problem.empty()) problem = why;
    return false;
  }

  bool Hand(const std::vector<std::uint8_t>& bytes) {
    if (problem.empty() && !sink(bytes)) problem = "the PNG file cannot be written";
    return problem.empty();
  }

  void StartIdat() {
    stream.next_out = idat.data();
    stream.avail_out = static_cast<uInt>(idat.size());
  }

  // Writes the compressed bytes made so far as one IDAT chunk.
  bool PutIdat() {
    const std::size_t size = idat.size() - stream.avail_out;
    StartIdat();
    if (size == 0) return true;
    if (!idatWritten) NarrowZlibHeader(idat.data(), dataBytes);
    idatWritten = true;
    std::vector<std::uint8_t> chunk;
    chunk.reserve(size + 12);
    AppendChunk(chunk, "IDAT", idat.data(), size);
    return Hand(chunk);
  }

  bool Compress(const std::uint8_t* data, std::size_t size, int flush) {
    stream.next_in = const_cast<std::uint8_t*>(data);
    stream.avail_in = static_cast<uInt>(size);
    for (;;) {
      const int result = deflate(&stream, flush);
      if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) return Fail("the picture cannot be compressed");
      if (stream.avail_out == 0 && !PutIdat()) return false;
      if (result == Z_STREAM_END) return PutIdat();
      if (flush == Z_NO_FLUSH && stream.avail_in == 0) return true;
    }
  }

  const PngByteSink& sink;
  int rowsLeft;
  std::vector<FilterType> filters;  // tried after no filter, in this order, when chooseFilter
  bool chooseFilter = true;          // else the one filter of filters is used, or none
  std::vector<std::uint8_t> above;  // the row above, zeros above the first
  std::vector<std::uint8_t> filtered;
  std::vector<std::uint8_t> best;
  std::size_t dataBytes;
  z_stream stream{};
  bool streamOpen = false;
  std::array<std::uint8_t, IdatBytes> idat{};
  bool idatWritten = false;
  std::string problem;
};

PngRowWriter::PngRowWriter(int width, int height, const PngByteSink& sink, PngCompression compression)
    : codec_(std::make_unique<Codec>(width, height, sink, compression)) {}

PngRowWriter::~PngRowWriter() = default;

const std::string& PngRowWriter::Problem() const { return codec_->problem; }

bool PngRowWriter::WriteRow(const std::uint8_t* row) { return codec_->WriteRow(row); }

bool PngRowWriter::Finish() { return codec_->Finish(); }

}  // namespace platform::graphics

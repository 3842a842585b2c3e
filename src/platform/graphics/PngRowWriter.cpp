#include "platform/graphics/PngRowWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <future>
#include <thread>
#include <vector>

// The PNG writer over zlib alone, on every system, so that a picture gives the same file
// everywhere. Thorough makes the bytes libpng 1.6 makes of RGB rows with its defaults: the same
// filter choice per row, the same deflate settings, the same IDAT pieces and the same window size
// in the zlib header. Quick deflates bands of rows on their own, each on a thread of its own, and
// joins them into one zlib stream as parallel compressors do: every band but the last ends on a
// byte boundary without ending the stream, and the checksums of the bands are combined. A
// picture of one band gives the bytes libpng gives.

namespace platform::graphics {

namespace {

constexpr std::uint8_t Signature[] = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr std::size_t IdatBytes = 8192;
constexpr std::size_t PixelBytes = 3;
// The most image data (filter bytes included) for which the deflate window is made smaller.
constexpr std::size_t SmallImageBytes = 16384;
constexpr int QuickLevel = 1;
// The image data of a band that Quick deflates on its own: large enough that starting afresh
// costs next to nothing, small enough that a few bands at once hold little.
constexpr std::size_t QuickBandBytes = std::size_t(1) << 20;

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

// The two bytes zlib starts a stream with for this window and level, without a dictionary.
std::array<std::uint8_t, 2> ZlibHeader(int windowBits, int level) {
  const unsigned levelFlags = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
  unsigned header = (Z_DEFLATED + (unsigned(windowBits - 8) << 4)) << 8 | levelFlags << 6;
  header += 31 - header % 31;
  return {static_cast<std::uint8_t>(header >> 8), static_cast<std::uint8_t>(header)};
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

// A band of rows for Quick: each row its filter byte and its pixels, unfiltered until deflated.
struct Band {
  std::vector<std::uint8_t> Data;
  std::vector<std::uint8_t> Deflated;  // its first DeflatedBytes, kept at its size for the next band
  std::size_t DeflatedBytes = 0;
  uLong Adler = 0;
  bool Last = false;
  bool Failed = false;
};

// How Quick deflates every band of a picture.
struct BandSettings {
  std::size_t RowBytes = 0;  // pixels, without the filter byte
  FilterType RowFilter = SubFilter;
  int WindowBits = 15;
  int Strategy = Z_FILTERED;
};

// Filters the band's rows in place, from the right, and deflates them as raw deflate data that
// the next band's continues, or that ends the stream for the last band.
Band DeflateBand(Band band, const BandSettings& settings) {
  const std::size_t stride = settings.RowBytes + 1;
  for (std::size_t at = 0; at < band.Data.size(); at += stride) {
    std::uint8_t* row = band.Data.data() + at;
    row[0] = settings.RowFilter;
    if (settings.RowFilter == SubFilter)
      for (std::size_t i = stride - 1; i > PixelBytes; --i) row[i] = static_cast<std::uint8_t>(row[i] - row[i - PixelBytes]);
  }
  band.Adler = adler32(adler32(0, nullptr, 0), band.Data.data(), static_cast<uInt>(band.Data.size()));
  z_stream stream{};
  if (deflateInit2(&stream, QuickLevel, Z_DEFLATED, -settings.WindowBits, 8, settings.Strategy) != Z_OK) {
    band.Failed = true;
    return band;
  }
  band.Deflated.resize(std::max<std::size_t>(band.Deflated.size(), deflateBound(&stream, uLong(band.Data.size())) + 64));
  stream.next_in = band.Data.data();
  stream.avail_in = static_cast<uInt>(band.Data.size());
  std::size_t made = 0;
  // All is deflated at once; the room for it grows only if deflate's bound falls short.
  for (;;) {
    stream.next_out = band.Deflated.data() + made;
    stream.avail_out = static_cast<uInt>(band.Deflated.size() - made);
    const int result = deflate(&stream, band.Last ? Z_FINISH : Z_SYNC_FLUSH);
    made = band.Deflated.size() - stream.avail_out;
    if (result == Z_STREAM_ERROR) band.Failed = true;
    if (band.Failed || stream.avail_out != 0) break;
    band.Deflated.resize(band.Deflated.size() * 2);
  }
  band.DeflatedBytes = made;
  deflateEnd(&stream);
  return band;
}

}  // namespace

struct PngRowWriter::Codec {
  Codec(int width, int height, const PngByteSink& sink, PngCompression compression, std::span<const TColor> palette)
      : sink(sink), rowsLeft(height), indexed(!palette.empty()),
        above(std::size_t(width) * (indexed ? 1 : PixelBytes)), filtered(above.size() + 1), best(filtered.size()),
        dataBytes(ImageDataBytes(above.size(), std::size_t(height))), quick(compression == PngCompression::Quick) {
    // A single row has no row above to filter against, a single column no pixel to the left.
    if (quick) filters = {SubFilter};
    else if (height == 1) filters = {SubFilter};
    else if (width == 1) filters = {UpFilter};
    else filters = {SubFilter, UpFilter, AverageFilter, PaethFilter};
    if (indexed || (width == 1 && (quick || height == 1))) filters.clear();
    const int strategy = filters.empty() ? Z_DEFAULT_STRATEGY : Z_FILTERED;
    std::vector<std::uint8_t> head(std::begin(Signature), std::end(Signature));
    std::vector<std::uint8_t> header;
    PutUint32(header, static_cast<std::uint32_t>(width));
    PutUint32(header, static_cast<std::uint32_t>(height));
    // 8 bits, RGB or places in a palette, deflate, adaptive filters, no interlace
    header.insert(header.end(), {8, std::uint8_t(indexed ? 3 : 2), 0, 0, 0});
    AppendChunk(head, "IHDR", header.data(), header.size());
    if (palette.size() > 256) {
      problem = "a palette of more than 256 colours";
      return;
    }
    if (indexed) {
      std::vector<std::uint8_t> colours;
      for (const TColor colour : palette) colours.insert(colours.end(), {RedOf(colour), GreenOf(colour), BlueOf(colour)});
      AppendChunk(head, "PLTE", colours.data(), colours.size());
    }
    StartIdat();
    if (quick) {
      bandSettings = {above.size(), filters.empty() ? NoFilter : SubFilter, WindowBits(dataBytes), strategy};
      bandRows = std::max<std::size_t>(1, QuickBandBytes / filtered.size());
      pendingMost = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
      const std::array<std::uint8_t, 2> zlibHeader = ZlibHeader(bandSettings.WindowBits, QuickLevel);
      Stream(zlibHeader.data(), zlibHeader.size());
    } else if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(dataBytes), 8, strategy) != Z_OK) {
      problem = "out of memory";
      return;
    } else {
      streamOpen = true;
    }
    Hand(head);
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
    --rowsLeft;
    if (quick) return QueueRow(row);
    ChooseFilter(row);
    std::memcpy(above.data(), row, above.size());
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

  // Puts bytes of the zlib stream into IDAT chunks, writing each chunk as it fills.
  bool Stream(const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
      const std::size_t part = std::min<std::size_t>(size, stream.avail_out);
      std::memcpy(stream.next_out, data, part);
      stream.next_out += part;
      stream.avail_out -= static_cast<uInt>(part);
      data += part;
      size -= part;
      if (stream.avail_out == 0 && !PutIdat()) return false;
    }
    return true;
  }

  // Quick: the row goes into the band being filled; a full band, or the last, is deflated on a
  // thread of its own while the next rows come. Deflated bands are written in order as they are
  // done, and once too many wait, as the first of them is done.
  bool QueueRow(const std::uint8_t* row) {
    if (filling.Data.empty()) filling.Data.reserve(bandRows * filtered.size());
    filling.Data.push_back(NoFilter);
    filling.Data.insert(filling.Data.end(), row, row + above.size());
    if (rowsLeft > 0 && filling.Data.size() < bandRows * filtered.size()) return WriteDoneBands();
    filling.Last = rowsLeft == 0;
    // Deflated here, when it is asked for, where the system gives no more threads.
    pending.push_back(std::async(std::launch::async | std::launch::deferred, DeflateBand, std::move(filling), bandSettings));
    filling = Band{};
    if (!spare.empty()) {
      filling = std::move(spare.back());
      spare.pop_back();
    }
    if (rowsLeft > 0) return WriteDoneBands();
    while (!pending.empty())
      if (!WriteFirstBand()) return false;
    const std::array<std::uint8_t, 4> check = {static_cast<std::uint8_t>(adler >> 24), static_cast<std::uint8_t>(adler >> 16),
                                               static_cast<std::uint8_t>(adler >> 8), static_cast<std::uint8_t>(adler)};
    return Stream(check.data(), check.size()) && PutIdat();
  }

  bool WriteDoneBands() {
    while (!pending.empty() &&
           (pending.size() > pendingMost || pending.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready))
      if (!WriteFirstBand()) return false;
    return true;
  }

  bool WriteFirstBand() {
    Band band = pending.front().get();
    pending.pop_front();
    if (band.Failed) return Fail("the picture cannot be compressed");
    adler = adler32_combine(adler, band.Adler, static_cast<z_off_t>(band.Data.size()));
    if (!Stream(band.Deflated.data(), band.DeflatedBytes)) return false;
    band.Data.clear();
    spare.push_back(std::move(band));
    return true;
  }

  const PngByteSink& sink;
  int rowsLeft;
  bool indexed;                     // rows of places in a palette
  std::vector<FilterType> filters;  // Thorough: tried after no filter, in this order
  std::vector<std::uint8_t> above;  // the row above, zeros above the first
  std::vector<std::uint8_t> filtered;
  std::vector<std::uint8_t> best;
  std::size_t dataBytes;
  bool quick;
  z_stream stream{};  // Thorough's deflate, and for both where the next IDAT bytes go
  bool streamOpen = false;
  std::array<std::uint8_t, IdatBytes> idat{};
  bool idatWritten = false;
  std::string problem;

  BandSettings bandSettings;
  std::size_t bandRows = 1;
  std::size_t pendingMost = 2;        // bands deflated at once, at most
  Band filling;
  std::deque<std::future<Band>> pending;  // in the order of their rows
  std::vector<Band> spare;            // bands written, their storage kept for the next
  uLong adler = adler32(0, nullptr, 0);   // of the bands written
};

PngRowWriter::PngRowWriter(int width, int height, const PngByteSink& sink, PngCompression compression,
                           std::span<const TColor> palette)
    : codec_(std::make_unique<Codec>(width, height, sink, compression, palette)) {}

PngRowWriter::~PngRowWriter() = default;

const std::string& PngRowWriter::Problem() const { return codec_->problem; }

bool PngRowWriter::WriteRow(const std::uint8_t* row) { return codec_->WriteRow(row); }

bool PngRowWriter::Finish() { return codec_->Finish(); }

}  // namespace platform::graphics

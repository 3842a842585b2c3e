#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "diagram_file/DiagramFile.h"

namespace dgr {

// Where everything lies in a .dgr file: the header fields with their names, byte order and the
// header lengths that hold them, the segment arrays after the header, and the comment area after
// the arrays. Reading, writing, the comment rewrite, the file identity and the tool's names of
// the header fields all work from this one description.

// Header lengths from which the optional fields are present, compared unsigned.
inline constexpr std::uint32_t HeaderWithRecordTime = 62;  // RecordTime, SensorAddress, SiteType
inline constexpr std::uint32_t HeaderWithCorrection = 64;  // LevelCorrection

enum class ByteOrder { Little, Big };

// What a field stands for in a header too short to hold it: nothing known, or 0, which the
// program takes for "not stated" (SiteType) and "no correction" (LevelCorrection).
enum class WhenAbsent { Unknown, Zero };

template <class T>
struct HeaderField {
  std::string_view Name;  // as the tool names it: the header object of info --json, gen --set
  T DiagramFile::*Member;
  std::size_t Offset;
  ByteOrder Order;
  std::uint32_t PresentFrom = 0;  // the smallest HeaderLength that holds the field
  WhenAbsent Absent = WhenAbsent::Unknown;
};

// HeaderLength comes first: it decides which of the later fields a header holds.
inline constexpr std::tuple HeaderFields{
    HeaderField<std::uint32_t>{"HeaderLength", &DiagramFile::HeaderLength, 0, ByteOrder::Little},
    HeaderField<std::int32_t>{"SegmentCount", &DiagramFile::SegmentCount, 4, ByteOrder::Little},
    // The parameter block, offsets 8 to 51, is read whatever HeaderLength says.
    HeaderField<std::uint16_t>{"FuelLevelWhole", &DiagramFile::FuelLevelWhole, 8, ByteOrder::Big},
    HeaderField<std::uint8_t>{"FuelLevelTenths", &DiagramFile::FuelLevelTenths, 10, ByteOrder::Big},
    HeaderField<std::uint8_t>{"FuelLevelTag", &DiagramFile::FuelLevelTag, 11, ByteOrder::Big},
    HeaderField<std::uint16_t>{"WaterLevelWhole", &DiagramFile::WaterLevelWhole, 12, ByteOrder::Big},
    HeaderField<std::uint8_t>{"WaterLevelTenths", &DiagramFile::WaterLevelTenths, 14, ByteOrder::Big},
    HeaderField<std::uint8_t>{"WaterLevelTag", &DiagramFile::WaterLevelTag, 15, ByteOrder::Big},
    HeaderField<float>{"FuelTangent", &DiagramFile::FuelTangent, 18, ByteOrder::Big},
    HeaderField<std::uint16_t>{"FuelSegment", &DiagramFile::FuelSegment, 22, ByteOrder::Big},
    HeaderField<float>{"NoiseValue", &DiagramFile::NoiseValue, 26, ByteOrder::Big},
    HeaderField<std::uint16_t>{"AirValue", &DiagramFile::AirValue, 30, ByteOrder::Big},
    HeaderField<std::uint16_t>{"ScaleValue", &DiagramFile::ScaleValue, 32, ByteOrder::Big},
    HeaderField<float>{"DeltaValue", &DiagramFile::DeltaValue, 42, ByteOrder::Big},
    HeaderField<float>{"FuelAddition", &DiagramFile::FuelAddition, 46, ByteOrder::Big},
    HeaderField<std::uint16_t>{"WaterSegment", &DiagramFile::WaterSegment, 50, ByteOrder::Big},
    HeaderField<double>{"RecordTime", &DiagramFile::RecordTime, 52, ByteOrder::Little, HeaderWithRecordTime},
    HeaderField<std::uint8_t>{"SensorAddress", &DiagramFile::SensorAddress, 60, ByteOrder::Little, HeaderWithRecordTime},
    HeaderField<std::uint8_t>{"SiteType", &DiagramFile::SiteType, 61, ByteOrder::Little, HeaderWithRecordTime,
                              WhenAbsent::Zero},
    HeaderField<std::int16_t>{"LevelCorrection", &DiagramFile::LevelCorrection, 62, ByteOrder::Little,
                              HeaderWithCorrection, WhenAbsent::Zero},
};

// Calls visit with each header field, in the order of the table.
template <class Visit>
constexpr void ForEachHeaderField(Visit&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, HeaderFields);
}

// Whether a header of headerLength bytes holds field.
template <class T>
constexpr bool HeaderHolds(std::uint32_t headerLength, const HeaderField<T>& field) {
  return headerLength >= field.PresentFrom;
}

// The offset just past field.
template <class T>
constexpr std::size_t FieldEnd(const HeaderField<T>& field) {
  return field.Offset + sizeof(T);
}

// The offset just past the last of the fields that choose picks.
template <class Choose>
constexpr std::size_t FieldsEnd(Choose choose) {
  std::size_t end = 0;
  ForEachHeaderField([&](const auto& field) {
    if (choose(field)) end = std::max(end, FieldEnd(field));
  });
  return end;
}

// Bytes at the start of a file that hold every header field.
inline constexpr std::size_t HeaderImageSize = FieldsEnd([](const auto&) { return true; });
using HeaderImage = std::array<std::uint8_t, HeaderImageSize>;

// The fields that place the arrays and the comment area end here: a file shorter than this has
// no comment area to rewrite.
inline constexpr std::size_t PlacingFieldsEnd =
    FieldsEnd([](const auto& field) { return field.Name == "HeaderLength" || field.Name == "SegmentCount"; });

static_assert(MinHeaderLength == FieldsEnd([](const auto& field) { return field.PresentFrom == 0; }),
              "the smallest header holds exactly the fields every header holds");

// The segment arrays follow the header in this order, SegmentCount bytes each.
inline constexpr std::array FileArrays{&SegmentArrays::CodeData, &SegmentArrays::FuelData, &SegmentArrays::AirData};

// Offset of the comment area, which runs to the end of the file.
constexpr std::int64_t CommentStart(std::uint32_t headerLength, std::int32_t segmentCount) {
  return std::int64_t{headerLength} + std::int64_t(FileArrays.size()) * segmentCount;
}

// Whether a header's SegmentCount is one whose arrays are read: 0 to MaxSegments.
constexpr bool SegmentCountInRange(std::int32_t segmentCount) { return segmentCount >= 0 && segmentCount <= MaxSegments; }

// Sets the header fields of file from the first bytes of a file (zeros beyond its end): those
// the decoded HeaderLength holds, and HasRecordTime with them. Other fields keep their values.
// Gives whether the SegmentCount is in range: only then may the arrays and the comment area
// where the header places them be read or rewritten.
bool DecodeHeader(const HeaderImage& image, DiagramFile& file);

// Writes every header field of file into image, whatever HeaderLength says.
void EncodeHeader(const DiagramFile& file, HeaderImage& image);

// The header as a file of record holds it: the first HeaderLength bytes of its image, with
// zeros beyond the image.
std::vector<std::uint8_t> HeaderBytes(const DiagramFile& record);

}  // namespace dgr

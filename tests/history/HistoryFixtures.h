#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diagram_file/ByteEdits.h"
#include "platform/system/ScratchFolder.h"

// Days from 30.12.1899 to 2024-05-01, the record time's count.
inline constexpr double May1st = 45413;

// A dump of segments segments of sensor (1 to 256) recorded at days from 30.12.1899; sensor 0
// gives a header of 52 bytes, which holds neither sensor nor record time.
inline DiagramFile Dump(int sensor, double days, std::int32_t segments, std::uint64_t seed) {
  DiagramFile file = SampleDiagram(segments, sensor == 0 ? 52 : 64, "", seed);
  if (sensor != 0) {
    file.SensorAddress = static_cast<std::uint8_t>(sensor - 1);
    file.RecordTime = days;
  }
  return file;
}

inline std::string WriteDump(const ScratchFolder& folder, const std::string& name, const DiagramFile& file) {
  return folder.Write(name, dgr::EncodeDiagramFile(file));
}

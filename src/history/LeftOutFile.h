#pragma once

#include <string>

namespace dgr {

// Why a file found for a history or a ranking is not in it.
enum class LeftOutReason {
  NoDump,             // it cannot be read, or is no dump (DumpPartReader::Problem)
  NoRecordTime,       // its header holds no record time, so it has no place in time
  OtherSensor,        // a dump of another sensor than the history's
  OtherSegmentCount,  // a dump of another segment count than the history's or the reference's
};

struct LeftOutFile {
  std::string Path;
  LeftOutReason Reason;
  std::string Text;  // the reason in words, such as "sensor 4, not the history's sensor 3"
};

}  // namespace dgr

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "history/RecordTime.h"

namespace dgr {

// A date, or a date and time, given on the command line.
struct IsoDateTime {
  int Year = 1;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  bool HasTime = false;  // false for a date alone
};

// Reads "2024-05-19", "2024-05-19T17:04" or "2024-05-19T17:04:22" (a blank may stand for the T)
// of the years 1 to 9999; nothing for other text or a day, hour, minute or second that does not
// exist.
std::optional<IsoDateTime> ParseIsoDateTime(std::string_view text);

// The time in ISO 8601 as IsoRecordTime (history/RecordTime.h) writes it; a date alone is its
// first second, or with endOfDay its last.
std::string IsoText(const IsoDateTime& time, bool endOfDay = false);

// Whole seconds from 30.12.1899 00:00, the start of the record time's day count.
std::int64_t SecondsFromRecordEpoch(const IsoDateTime& time);

// Checks an option's value as ParseIsoDateTime reads it, naming the forms it takes.
CLI::Validator IsoDateTimeCheck();

// A span of record times given by --since and --until, both included; either may be absent.
struct TimeSpan {
  std::optional<IsoDateTime> Since;
  std::optional<IsoDateTime> Until;

  // The bounds as IsoRecordTime's texts: a date alone from its first second to its last.
  std::optional<std::string> SinceText() const;
  std::optional<std::string> UntilText() const;
  // Why the span holds no time ("--since ... is after --until ..."), or "".
  std::string Problem() const;
};

// Adds --since and --until to command, filling span.
void AddTimeSpanOptions(CLI::App& command, TimeSpan& span);

}  // namespace dgr

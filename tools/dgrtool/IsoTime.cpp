/*
 * Reads command-line dates and date-times, writes them back in the record time's ISO form, and
 * counts their seconds from the record epoch. ParseIsoDateTime checks fixed character positions
 * and real calendar limits. IsoText pads each field to a fixed width, which lets TimeSpan compare
 * its bounds as strings. AddTimeSpanOptions wires --since and --until so that they parse into a
 * TimeSpan after IsoDateTimeCheck has vetted the text with the same parser.
 */
#include "IsoTime.h"

#include <fmt/format.h>

namespace dgr {

namespace {

// Reads exactly `digits` decimal digits at text[at].
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t digits) {
  if (at + digits > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Example: 1900 is not a leap year, but 2000 is.
bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12; ParseIsoDateTime tests that before calling.
int DaysInMonth(int year, int month) {
  constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : Days[month - 1];
}

// Days from 1970-01-01 to a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // Years are counted from March so that February's leap day falls at the end of a year. Example:
  // 1970-01-01 gives year 1969, era 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080, and 4 ×
  // 146097 + 135080 - 719468 = 0.
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

constexpr std::int64_t DaysFrom1899To1970 = 25569;

}  // namespace

std::optional<IsoDateTime> ParseIsoDateTime(std::string_view text) {
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month))
    return std::nullopt;
  IsoDateTime time{*year, *month, *day};
  if (text.size() == 10) return time;
  // The length test comes before text[13] is read, so texts of 11 to 15 characters are refused
  // without reading past their end. A 16-character text carries no seconds, which then become 0.
  if ((text[10] != 'T' && text[10] != ' ') || (text.size() != 16 && text.size() != 19) || text[13] != ':') return std::nullopt;
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
  if (text.size() == 19 && text[16] != ':') return std::nullopt;
  const auto second = text.size() == 19 ? Digits(text, 17, 2) : std::optional(0);
  if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  time.Hour = *hour;
  time.Minute = *minute;
  time.Second = second.value_or(0);
  time.HasTime = true;
  return time;
}

std::string IsoText(const IsoDateTime& time, bool endOfDay) {
  const bool last = endOfDay && !time.HasTime;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.Year, time.Month, time.Day, last ? 23 : time.Hour,
                     last ? 59 : time.Minute, last ? 59 : time.Second);
}

std::int64_t SecondsFromRecordEpoch(const IsoDateTime& time) {
  const std::int64_t days = DaysFromCivil(time.Year, static_cast<unsigned>(time.Month), static_cast<unsigned>(time.Day)) + DaysFrom1899To1970;
  // Example: 1970-01-01 is day 25569, so it is 2209161600 seconds from the epoch.
  return days * 86400 + time.Hour * 3600 + time.Minute * 60 + time.Second;
}

CLI::Validator IsoDateTimeCheck() {
  return CLI::Validator(
      [](std::string& text) {
        return ParseIsoDateTime(text) ? std::string()
                                      : fmt::format("'{}' is not an ISO 8601 date or date-time such as 2024-05-19 or "
                                                    "2024-05-19T17:04:22",
                                                    text);
      },
      "ISO");
}

std::optional<std::string> TimeSpan::SinceText() const { return Since ? std::optional(IsoText(*Since)) : std::nullopt; }

std::optional<std::string> TimeSpan::UntilText() const { return Until ? std::optional(IsoText(*Until, true)) : std::nullopt; }

std::string TimeSpan::Problem() const {
  // The texts are fixed-width and zero-padded, so they sort as the times do and string order
  // decides. A date alone as --until stands for its last second, so --since and --until of the
  // same date raise no problem.
  if (!Since || !Until || *SinceText() <= *UntilText()) return "";
  return "--since " + *SinceText() + " is after --until " + *UntilText();
}

void AddTimeSpanOptions(CLI::App& command, TimeSpan& span) {
  command
      .add_option_function<std::string>(
          "--since", [&span](const std::string& text) { span.Since = ParseIsoDateTime(text); },
          "Only dumps recorded at or after this time: ISO 8601 date (from its start) or date-time")
      ->check(IsoDateTimeCheck());
  command
      .add_option_function<std::string>(
          "--until", [&span](const std::string& text) { span.Until = ParseIsoDateTime(text); },
          "Only dumps recorded at or before this time: ISO 8601 date (to its end) or date-time")
      ->check(IsoDateTimeCheck());
}

}  // namespace dgr

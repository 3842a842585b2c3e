/*
 * Sets header fields of a DiagramFile from NAME=VALUE text. It walks the fields that
 * ForEachHeaderField gives, matches one by name, and converts the value to that member's own type.
 * Whole-number types go through strtoll with a range check; float types go through strtof or
 * strtod. Fields that gen sets through its own options are hidden both from setting and from the
 * list of names.
 */
#include "HeaderFields.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "diagram_file/FileLayout.h"

namespace dgr {

namespace {

// The fields gen sets through options of their own: --header-length, --segments, --site-type.
constexpr std::array<std::string_view, 3> SetByOwnOptions = {"HeaderLength", "SegmentCount", "SiteType"};

bool Settable(std::string_view name) {
  return std::find(SetByOwnOptions.begin(), SetByOwnOptions.end(), name) == SetByOwnOptions.end();
}

template <class T>
void SetWhole(DiagramFile& file, T DiagramFile::*member, std::string_view name, const std::string& text) {
  constexpr long long Low = std::numeric_limits<T>::min();
  constexpr long long High = std::numeric_limits<T>::max();
  errno = 0;
  char* end = nullptr;
  // Base 0 lets a 0x prefix select hexadecimal. The range test against the member type's limits
  // catches values that fit in a long long but not in T, such as 70000 for a 16-bit member.
  const long long value = std::strtoll(text.c_str(), &end, 0);
  if (text.empty() || *end != '\0' || errno == ERANGE || value < Low || value > High)
    throw std::invalid_argument(fmt::format("{} must be a whole number from {} to {}", name, Low, High));
  file.*member = static_cast<T>(value);
}

template <class T>
void SetReal(DiagramFile& file, T DiagramFile::*member, std::string_view name, const std::string& text) {
  errno = 0;
  char* end = nullptr;
  const T value = std::is_same_v<T, float> ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || errno == ERANGE) throw std::invalid_argument(fmt::format("{} must be a number", name));
  file.*member = value;
}

template <class T>
void SetField(DiagramFile& file, T DiagramFile::*member, std::string_view name, const std::string& text) {
  if constexpr (std::is_integral_v<T>)
    SetWhole(file, member, name, text);
  else
    SetReal(file, member, name, text);
}

}  // namespace

void SetHeaderField(DiagramFile& file, const std::string& assignment) {
  // The text is split at the first '=', so the value may itself hold '='. An empty value is
  // refused by the converter.
  const std::size_t equals = assignment.find('=');
  if (equals == std::string::npos) throw std::invalid_argument("--set takes NAME=VALUE");
  const std::string_view name = std::string_view(assignment).substr(0, equals);
  const std::string value = assignment.substr(equals + 1);
  bool found = false;
  ForEachHeaderField([&](const auto& field) {
    // The found flag makes the first matching field the only one set. A field set by its own
    // option counts as unknown here.
    if (found || field.Name != name || !Settable(field.Name)) return;
    found = true;
    SetField(file, field.Member, name, value);
  });
  if (!found) throw std::invalid_argument(fmt::format("no header field named {}; known: {}", name, HeaderFieldNames()));
}

std::string HeaderFieldNames() {
  std::string names;
  ForEachHeaderField([&](const auto& field) {
    if (Settable(field.Name)) names += (names.empty() ? "" : ", ") + std::string(field.Name);
  });
  return names;
}

}  // namespace dgr

#include "HeaderFields.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <variant>

#include <fmt/format.h>

namespace dgr {

namespace {

using WholeField = std::variant<std::uint8_t DiagramFile::*, std::uint16_t DiagramFile::*, std::int16_t DiagramFile::*>;

struct Field {
  std::string_view Name;
  std::variant<WholeField, float DiagramFile::*, double DiagramFile::*> Member;
};

const Field Fields[] = {
    {"FuelLevelWhole", WholeField(&DiagramFile::FuelLevelWhole)},
    {"FuelLevelTenths", WholeField(&DiagramFile::FuelLevelTenths)},
    {"FuelLevelTag", WholeField(&DiagramFile::FuelLevelTag)},
    {"WaterLevelWhole", WholeField(&DiagramFile::WaterLevelWhole)},
    {"WaterLevelTenths", WholeField(&DiagramFile::WaterLevelTenths)},
    {"WaterLevelTag", WholeField(&DiagramFile::WaterLevelTag)},
    {"FuelTangent", &DiagramFile::FuelTangent},
    {"FuelSegment", WholeField(&DiagramFile::FuelSegment)},
    {"NoiseValue", &DiagramFile::NoiseValue},
    {"AirValue", WholeField(&DiagramFile::AirValue)},
    {"ScaleValue", WholeField(&DiagramFile::ScaleValue)},
    {"DeltaValue", &DiagramFile::DeltaValue},
    {"FuelAddition", &DiagramFile::FuelAddition},
    {"WaterSegment", WholeField(&DiagramFile::WaterSegment)},
    {"RecordTime", &DiagramFile::RecordTime},
    {"SensorAddress", WholeField(&DiagramFile::SensorAddress)},
    {"LevelCorrection", WholeField(&DiagramFile::LevelCorrection)},
};

template <class T>
void SetWhole(DiagramFile& file, T DiagramFile::*member, std::string_view name, const std::string& text) {
  constexpr long long Low = std::numeric_limits<T>::min();
  constexpr long long High = std::numeric_limits<T>::max();
  errno = 0;
  char* end = nullptr;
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

}  // namespace

void SetHeaderField(DiagramFile& file, const std::string& assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == std::string::npos) throw std::invalid_argument("--set takes NAME=VALUE");
  const std::string_view name = std::string_view(assignment).substr(0, equals);
  const std::string value = assignment.substr(equals + 1);
  for (const Field& field : Fields) {
    if (field.Name != name) continue;
    std::visit(
        [&](auto member) {
          if constexpr (std::is_same_v<decltype(member), WholeField>)
            std::visit([&](auto whole) { SetWhole(file, whole, name, value); }, member);
          else
            SetReal(file, member, name, value);
        },
        field.Member);
    return;
  }
  throw std::invalid_argument(fmt::format("no header field named {}; known: {}", name, HeaderFieldNames()));
}

std::string HeaderFieldNames() {
  std::string names;
  for (const Field& field : Fields) names += (names.empty() ? "" : ", ") + std::string(field.Name);
  return names;
}

}  // namespace dgr

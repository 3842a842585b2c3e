#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "diagram_file/DiagramFile.h"
#include "history/DumpRanking.h"

namespace dgr {

// What a field tells about: a file, one segment of a file, one segment of two files compared,
// or a dump compared with a reference dump.
enum class FieldScope { File, Segment, SegmentPair, Comparison };

// Where a field's value is read: the file as named, and for the segment scopes the segment
// (from 0); for a pair the second file, for a comparison the dump's figures from its ranking.
struct FieldSubject {
  const std::string& Path;
  const DiagramFile& File;
  std::size_t Segment = 0;
  const DiagramFile* Other = nullptr;
  const RankedDump* Ranked = nullptr;
};

// One field of the tool's machine output: the key of `info --json`'s "fields" object and the
// column of summary, export and diff, in every form (JSON keys, CSV headers, text headings). Its
// camelCase name, what it tells and its unit or form, as the manual's FIELDS section lists them,
// and its value: a number, a string, or null where the file holds none.
struct VocabularyField {
  std::string_view Name;
  FieldScope Scope;
  std::string_view Meaning;
  std::string_view Unit;
  nlohmann::ordered_json (*Value)(const FieldSubject& subject);
};

// Every field, the file's first, in the order info lists them.
std::span<const VocabularyField> Vocabulary();

// The fields of those names, in that order. Throws std::out_of_range for a name that is none.
std::vector<const VocabularyField*> FieldsNamed(std::span<const std::string_view> names);

// The value of each field for subject, in the same order.
std::vector<nlohmann::ordered_json> FieldValues(std::span<const VocabularyField* const> fields, const FieldSubject& subject);

// For a command's help: a heading, then a line per named field, its name, meaning and unit.
std::string FieldHelp(std::string_view heading, std::span<const std::string_view> names);

}  // namespace dgr

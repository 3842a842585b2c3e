#include <algorithm>
#include <array>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "Report.h"
#include "Streams.h"
#include "Vocabulary.h"
#include "diagram_file/CommentText.h"
#include "diagram_file/DiagramFile.h"
#include "diagram_file/FileLayout.h"
#include "diagram_file/Readouts.h"
#include "platform/system/DisplayText.h"

namespace dgr {

namespace {

using Json = nlohmann::ordered_json;

// Every read-out as a first load into a fresh window leaves it: a hidden read-out keeps the
// empty text it starts with.
struct Shown {
  std::string name;
  std::string text;
  bool visible;
};

std::vector<Shown> FirstLoadReadouts(const DiagramFile& file) {
  std::vector<Shown> shown;
  for (const Readout& readout : Readouts()) {
    const std::optional<std::string> text = readout.Text(file);
    shown.push_back({std::string(readout.Control), text.value_or(""), text.has_value()});
  }
  return shown;
}

// A single-precision value as the shortest decimal that reads back as it, so 0.1f shows as 0.1.
double FloatForDisplay(float value) { return std::stod(fmt::format("{}", value)); }

// A stored value as JSON, single precision as FloatForDisplay gives it.
template <class T>
Json StoredJson(T value) {
  if constexpr (std::is_same_v<T, float>)
    return FloatForDisplay(value);
  else
    return value;
}

// Every header field by the layout's names; a field the header is too short to hold is null,
// unless it then stands for 0.
Json HeaderJson(const DiagramFile& f) {
  Json header;
  ForEachHeaderField([&](const auto& field) {
    const bool known = HeaderHolds(f.HeaderLength, field) || field.Absent == WhenAbsent::Zero;
    header[std::string(field.Name)] = known ? StoredJson(f.*field.Member) : Json(nullptr);
  });
  return header;
}

std::optional<std::string> ShownComment(const DiagramFile& f) {
  if (f.Comment.empty()) return std::nullopt;
  return DecodeComment(f.Comment);
}

using platform::system::EscapedForDisplay;

// The fields of the file, keyed by the vocabulary's names, but those left out.
Json FieldsJson(const std::string& path, const DiagramFile& f, std::span<const std::string_view> leftOut = {}) {
  Json fields = Json::object();
  const FieldSubject subject{path, f};
  for (const VocabularyField& field : Vocabulary()) {
    if (field.Scope != FieldScope::File || std::find(leftOut.begin(), leftOut.end(), field.Name) != leftOut.end()) continue;
    fields[std::string(field.Name)] = field.Value(subject);
  }
  return fields;
}

void PrintJson(const std::string& path, const DiagramFile& f) {
  // The older keys named like fields hold those fields.
  Json fields = FieldsJson(path, f);
  Json line;
  line["file"] = fields["file"];
  line["caption"] = EscapedForDisplay(DiagramCaption(path));
  line["recordTime"] = fields["recordTime"];
  Json readouts = Json::object();
  for (const Shown& r : FirstLoadReadouts(f)) readouts[r.name] = {{"text", r.text}, {"visible", r.visible}};
  line["readouts"] = std::move(readouts);
  line["header"] = HeaderJson(f);
  line["fields"] = std::move(fields);
  line["comment"] = line["fields"]["comment"];
  // Streamed, not dumped into a string first: a comment of 16 MiB costs no further copies.
  std::cout << line << "\n";
}

void PrintText(const std::string& path, const DiagramFile& f) {
  // Names in a column of 18 characters, a longer one followed by a blank.
  auto row = [](std::string_view name, std::string_view value) { std::cout << fmt::format("  {:<17} {}\n", name, value); };
  std::cout << EscapedForDisplay(path) << "\n";
  row("caption", EscapedForDisplay(DiagramCaption(path)));
  for (const Shown& r : FirstLoadReadouts(f)) {
    row(r.name, r.visible ? r.text : r.text.empty() ? "(hidden)" : r.text + " (hidden)");
  }
  // The fields but those the heading and the comment below show.
  constexpr std::array<std::string_view, 3> ShownApart = {"file", "comment", "commentFirstLine"};
  const Json fields = FieldsJson(path, f, ShownApart);
  for (const auto& [name, value] : fields.items())
    row(name, value.is_null() ? "(absent)" : value.is_string() ? value.get<std::string>() : value.dump());
  std::optional<std::string> comment = ShownComment(f);
  if (!comment) {
    row("comment", "(none)");
    return;
  }
  // Written line by line: a comment of millions of short lines needs no indented copy.
  std::cout << fmt::format("  {:<18}", "comment");
  const std::string_view text = *comment;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    std::cout << text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (end == std::string_view::npos) break;
    std::cout << '\n' << std::string_view("                    ");
    start = end + 1;
  }
  std::cout << '\n';
}

}  // namespace

void AddInfoCommand(CLI::App& app, int& exitStatus) {
  struct Options {
    bool json = false;
    std::vector<std::string> files;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand("info");
  command->add_flag("--json", options->json,
                    "One JSON object per file, one per line: file, caption, recordTime, readouts, header (the stored "
                    "values), fields and comment");
  std::vector<std::string_view> fields;
  for (const VocabularyField& field : Vocabulary())
    if (field.Scope == FieldScope::File) fields.push_back(field.Name);
  command->footer(FieldHelp("Fields, as the text and the \"fields\" object of --json give them:", fields));
  command->add_option("files", options->files, "Diagram files, - for standard input (once)")->required();
  command->callback([options, &exitStatus] {
    if (!StandardInputOnce("info", options->files)) {
      exitStatus = UsageErrorStatus;
      return;
    }
    for (const std::string& path : options->files) {
      const std::optional<InputDiagram> input = ReadInput(path);
      if (!input) {
        exitStatus = 1;
        continue;
      }
      const DiagramFile& file = input->File;
      if (options->json) {
        PrintJson(path, file);
      } else {
        PrintText(path, file);
      }
    }
  });
}

}  // namespace dgr

#include <iostream>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "Commands.h"
#include "Report.h"
#include "Streams.h"
#include "diagram_file/CommentSave.h"
#include "diagram_file/CommentText.h"
#include "diagram_file/DiagramFile.h"
#include "platform/system/Utf8.h"

namespace dgr {

using platform::system::IsValidUtf8;

namespace {

int PrintComment(const std::string& path) {
  const std::optional<InputDiagram> input = ReadInput(path);
  if (!input) return 1;
  std::string text = DecodeComment(input->File.Comment);
  std::cout << text;
  if (!text.empty() && text.back() != '\n') std::cout << "\n";
  return 0;
}

// Saves text as the viewer's comment window saves it. The file is read first, so that a change
// by another program between this read and the save is noticed as the viewer notices one; here
// the change is kept unless forced. Forced, a file replaced while it is being saved is saved
// again, as the viewer's "Yes" would.
int SetComment(const std::string& path, const std::string& text, bool force) {
  if (!IsValidUtf8(text)) {
    ReportFileProblem(path, "the text is not valid UTF-8; nothing written");
    return 1;
  }
  DiagramFileReader reader(path);
  if (!reader.Ok()) {
    ReportFileProblem(path, reader.Problem());
    return 1;
  }
  reader.Close();
  const SaveTarget target{path, force ? std::nullopt : reader.Identity()};
  const CommentSaveResult saved =
      SaveComment(target, text, [force] { return force ? ChangedFileChoice::Overwrite : ChangedFileChoice::KeepTheirs; });
  switch (saved.Status) {
    case CommentSaveStatus::Saved: return 0;
    case CommentSaveStatus::KeptTheirs:
      ReportFileProblem(path, CommentSaveReason(saved) + " (--force writes anyway)");
      break;
    case CommentSaveStatus::NotWritten:
      ReportFileProblem(path, CommentSaveReason(saved) + (saved.Replaced ? "" : "; the file is unchanged"));
      break;
    default: ReportFileProblem(path, CommentSaveReason(saved));
  }
  return 1;
}

}  // namespace

void AddCommentCommand(CLI::App& app, int& exitStatus) {
  struct Options {
    std::string file;
    std::optional<std::string> text;
    bool force = false;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand("comment");
  command->add_option("file", options->file, "Diagram file; - reads standard input, without --set")->required();
  command->add_option("--set", options->text,
                      "Replace the comment with TEXT as the viewer saves it: line breaks as CR LF, Windows-1251, "
                      "blanks trimmed at both ends; the file is replaced whole, never left half written")
      ->type_name("TEXT");
  command->add_flag("--force", options->force,
                    "With --set: write even when another program changed the file between this tool's read and its save");
  command->callback([options, &exitStatus] {
    if (options->text && options->file == StandardStream) {
      ReportUsageProblem("comment", "--set needs a file to save to, not standard input (-)");
      exitStatus = UsageErrorStatus;
      return;
    }
    exitStatus = options->text ? SetComment(options->file, *options->text, options->force) : PrintComment(options->file);
  });
}

}  // namespace dgr

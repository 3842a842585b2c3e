#include "BatchOutput.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "Report.h"
#include "browse/FolderTree.h"
#include "platform/system/DisplayText.h"
#include "platform/system/FileStamp.h"
#include "platform/system/Paths.h"
#include "platform/system/SystemError.h"
#include "platform/system/Utf8Path.h"
#ifdef _WIN32
#include "platform/system/WideText.h"
#endif

namespace dgr {

namespace {

using platform::system::EscapedForDisplay;
using platform::system::FileStamp;
using FileKey = std::pair<std::uint64_t, std::uint64_t>;  // device and inode

FileKey KeyOf(const FileStamp& stamp) { return {stamp.Device, stamp.Inode}; }

// One input and its output, with what is known of both before anything is read or written.
struct Job {
  std::string Input;
  std::string Output;
  std::optional<FileStamp> InputStamp;
  std::optional<FileStamp> OutputStamp;  // where a file stands there already
  bool Repeat = false;                   // the same input named again: written once
  std::string Refusal;                   // why its output is not written, told in its turn
};

#ifdef _WIN32
// Why outputs cannot go into folder, or nothing. Windows tells a folder's rights only by trying;
// its read-only attribute stands for the write permission bits.
std::optional<std::string> OutputFolderProblem(const std::string& folder) {
  const DWORD attributes = ::GetFileAttributesW(platform::system::WideOfUtf8(folder).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const int error = platform::system::LastSystemError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return "the output folder does not exist";
    return "the output folder cannot be examined: " + platform::system::SystemErrorText(error);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return "the output folder is no folder";
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return "the output folder is read-only";
  return std::nullopt;
}
#else
// Why outputs cannot go into folder, or nothing. The write permission bits are looked at as well
// as access(): a folder no one may write is not written by a process that could. Making a file
// in a folder takes the right to write it and to search it.
std::optional<std::string> OutputFolderProblem(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) {
    if (errno == ENOENT) return "the output folder does not exist";
    return "the output folder cannot be examined: " + platform::system::SystemErrorText(errno);
  }
  if (!S_ISDIR(info.st_mode)) return "the output folder is no folder";
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return "the output folder is read-only";
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "the output folder cannot be written: " + platform::system::SystemErrorText(errno);
  return std::nullopt;
}
#endif

// The files the inputs name: a folder stands for its diagram files as the viewer lists them,
// and with recursion for those of its sub-folders too. Tells of sub-folders left unread and of
// folders that cannot be read, counting the latter.
std::vector<std::string> InputFiles(const OutputChoice& choice, std::size_t& unreadFolders) {
  std::vector<std::string> files;
  for (const std::string& input : choice.Inputs) {
    std::error_code error;
    if (!std::filesystem::is_directory(platform::system::PathOfUtf8(input), error)) {
      files.push_back(input);
      continue;
    }
    DiagramTree tree = ListDiagramTree(input, choice.Recursive);
    files.insert(files.end(), tree.Paths.begin(), tree.Paths.end());
    if (const std::size_t unread = tree.UnreadFolders.size())
      ReportFileProblem(input, fmt::format("{} sub-folder{} not read; -r reads sub-folders", unread, unread == 1 ? "" : "s"));
    for (const auto& [folder, reason] : tree.FailedFolders) ReportFileProblem(folder, "the folder cannot be read: " + reason);
    unreadFolders += tree.FailedFolders.size();
  }
  return files;
}

// Output names compared as a file system that ignores letter case would compare them, so that
// outputs never meet on a memory stick either.
std::string NameKey(const std::string& output) {
  std::string name = platform::system::Utf8OfPath(platform::system::PathOfUtf8(output).filename());
  std::transform(name.begin(), name.end(), name.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
  return name;
}

// Marks inputs named again (the same path, or the same file with the same output), then refuses
// the outputs that are an input or another output.
void RefuseClashes(std::vector<Job>& jobs, const std::vector<InputFile>& alsoRead) {
  std::map<std::string, std::vector<std::size_t>> byName;
  std::map<FileKey, std::vector<std::size_t>> byOutputFile;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    std::vector<std::size_t>& sameName = byName[NameKey(jobs[i].Output)];
    for (std::size_t earlier : sameName) {
      const Job& other = jobs[earlier];
      const bool sameFile = jobs[i].InputStamp && other.InputStamp && KeyOf(*jobs[i].InputStamp) == KeyOf(*other.InputStamp);
      jobs[i].Repeat = jobs[i].Repeat || other.Input == jobs[i].Input || (sameFile && other.Output == jobs[i].Output);
    }
    if (jobs[i].Repeat) continue;
    sameName.push_back(i);
    if (jobs[i].OutputStamp) byOutputFile[KeyOf(*jobs[i].OutputStamp)].push_back(i);
  }

  std::map<FileKey, std::pair<std::string, std::string_view>> read;  // path and role of each file read
  for (const Job& job : jobs)
    if (job.InputStamp) read.try_emplace(KeyOf(*job.InputStamp), job.Input, "input file");
  for (const InputFile& file : alsoRead)
    if (file.Identity) read.try_emplace(KeyOf(file.Identity->Stamp), file.Path, file.Role);

  for (std::size_t i = 0; i < jobs.size(); ++i) {
    Job& job = jobs[i];
    if (job.Repeat) continue;
    if (job.OutputStamp) {
      if (const auto found = read.find(KeyOf(*job.OutputStamp)); found != read.end()) {
        job.Refusal = fmt::format("its output {} is the {} {}; nothing written", EscapedForDisplay(job.Output),
                                  found->second.second, EscapedForDisplay(found->second.first));
        continue;
      }
    }
    std::vector<std::size_t> others = byName[NameKey(job.Output)];
    if (job.OutputStamp) {
      const std::vector<std::size_t>& sameFile = byOutputFile[KeyOf(*job.OutputStamp)];
      others.insert(others.end(), sameFile.begin(), sameFile.end());
    }
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    std::string names;
    for (std::size_t other : others)
      if (other != i) names += (names.empty() ? "" : ", ") + EscapedForDisplay(jobs[other].Input);
    if (!names.empty())
      job.Refusal = fmt::format("its output {} would also be written for {}; nothing written for {}",
                                EscapedForDisplay(job.Output), names, others.size() == 2 ? "either" : "any of them");
  }
}

}  // namespace

void AddOutputFolderOptions(CLI::App& command, OutputChoice& choice, CLI::Option* output) {
  CLI::Option* folder = command.add_option("--output-dir", choice.OutputFolder,
                                           "Folder that takes an output for each file, named after it; with it, "
                                           "several files and folders (standing for their .dgr files) may be given");
  folder->type_name("DIR")->excludes(output);
  command.add_flag("-r,--recursive", choice.Recursive, "With --output-dir: read the sub-folders of the folders named too")
      ->needs(folder);
}

bool OneInputOneOutput(std::string_view command, const OutputChoice& choice, bool outputGiven) {
  if (choice.Inputs.size() > 1) {
    ReportUsageProblem(std::string(command), "several files need --output-dir, a folder for their outputs");
    return false;
  }
  if (!outputGiven) {
    ReportUsageProblem(std::string(command), "--output is required");
    return false;
  }
  return true;
}

std::string OutputPathFor(const std::string& input, const std::string& folder, std::string_view extension) {
  std::filesystem::path name = platform::system::PathOfUtf8(input).filename();
  name.replace_extension(extension);
  // Joined by '/' on every system, as the files of a folder are.
  const std::string separator = folder.empty() || platform::system::EndsInSeparator(folder) ? "" : "/";
  return folder + separator + platform::system::Utf8OfPath(name);
}

int WriteEachOutput(std::string_view command, const OutputChoice& choice, std::string_view extension,
                    const std::vector<InputFile>& alsoRead, const WriteOneOutput& write) {
  if (std::find(choice.Inputs.begin(), choice.Inputs.end(), StandardStream) != choice.Inputs.end()) {
    ReportUsageProblem(std::string(command), "standard input (-) has no name to name an output after; give it alone with -o");
    return UsageErrorStatus;
  }
  if (const std::optional<std::string> problem = OutputFolderProblem(choice.OutputFolder)) {
    ReportFileProblem(choice.OutputFolder, *problem + "; nothing written");
    return 1;
  }
  std::size_t unreadFolders = 0;
  std::vector<Job> jobs;
  for (std::string& input : InputFiles(choice, unreadFolders)) {
    std::string output = OutputPathFor(input, choice.OutputFolder, extension);
    jobs.push_back({input, output, platform::system::StampOfPath(input), platform::system::StampOfPath(output), false, ""});
  }
  if (jobs.empty()) {
    ReportUsageProblem(std::string(command), "the folders named hold no .dgr files; nothing written");
    return 1;
  }
  RefuseClashes(jobs, alsoRead);

  std::size_t files = 0;
  std::size_t failed = 0;
  for (const Job& job : jobs) {
    if (job.Repeat) continue;
    ++files;
    if (!job.Refusal.empty()) ReportFileProblem(job.Input, job.Refusal);
    if (!job.Refusal.empty() || !write(job.Input, job.Output)) ++failed;
  }
  if (failed == 1) ReportUsageProblem(std::string(command), fmt::format("1 of {} files failed; its output is not written", files));
  if (failed > 1)
    ReportUsageProblem(std::string(command), fmt::format("{} of {} files failed; their outputs are not written", failed, files));
  return failed > 0 || unreadFolders > 0 ? 1 : 0;
}

}  // namespace dgr

/*
 * Writes folder findings and left-out files to standard error; only folders that cannot be read
 * change the exit status.
 */
#include "FolderReport.h"

#include <iostream>

#include <fmt/format.h>

#include "Report.h"

namespace dgr {

void ReportFolders(const std::vector<FolderFindings>& folders, int& exitStatus) {
  for (const FolderFindings& folder : folders) {
    // Unread sub-folders are only a notice: the exit status stays as it was.
    if (const std::size_t unread = folder.UnreadSubFolders)
      ReportFileProblem(folder.Folder, fmt::format("{} sub-folder{} not read; -r reads sub-folders", unread, unread == 1 ? "" : "s"));
    for (const auto& [failed, reason] : folder.FailedFolders) {
      ReportFileProblem(failed, "the folder cannot be read: " + reason);
      exitStatus = 1;
    }
  }
}

void ReportLeftOut(std::string_view command, const std::vector<LeftOutFile>& leftOut, std::size_t filesFound) {
  for (const LeftOutFile& file : leftOut) ReportFileProblem(file.Path, file.Text);
  if (leftOut.empty()) return;
  // The count line comes after the per-file lines and only when some file was left out; a single
  // file takes the singular wording.
  std::cerr << "dgrtool: " << command << ": "
            << (leftOut.size() == 1 ? fmt::format("1 of {} files is left out", filesFound)
                                    : fmt::format("{} of {} files are left out", leftOut.size(), filesFound))
            << "\n";
}

}  // namespace dgr

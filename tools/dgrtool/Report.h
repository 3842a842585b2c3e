#pragma once

#include <iostream>
#include <string>

#include "platform/system/DisplayText.h"

namespace dgr {

// Exit status of a command line the tool cannot act on: an unknown command or option, a missing
// argument, a value out of range.
inline constexpr int UsageErrorStatus = 2;

// Reports a problem with one file on stderr in the tool's one format; the name is escaped, so a
// name that is not UTF-8 or holds control characters reaches the terminal as plain text.
inline void ReportFileProblem(const std::string& file, const std::string& reason) {
  std::cerr << "dgrtool: " << platform::system::EscapedForDisplay(file) << ": " << reason << "\n";
}

// Reports a command line that command cannot act on; the caller exits with UsageErrorStatus.
inline void ReportUsageProblem(const std::string& command, const std::string& reason) {
  std::cerr << "dgrtool: " << command << ": " << platform::system::EscapedForDisplay(reason) << "\n";
}

}  // namespace dgr

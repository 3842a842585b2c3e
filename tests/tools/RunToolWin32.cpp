#include <windows.h>

#include "RunTool.h"
#include "platform/system/WideText.h"

using platform::system::WideOfUtf8;

namespace {

// The word quoted as the C runtime and CommandLineToArgvW split a command line.
std::wstring QuotedArgument(const std::wstring& word) {
  if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) return word;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled and the quote escaped; elsewhere they stand as they are.
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L'"';
}

HANDLE InheritedFile(const std::string& path, bool write) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return ::CreateFileW(WideOfUtf8(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

int RunWindowsProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& outPath,
                      const std::string& errPath, const std::string& input) {
  std::wstring commandLine = QuotedArgument(WideOfUtf8(program));
  for (const std::string& argument : arguments) commandLine += L" " + QuotedArgument(WideOfUtf8(argument));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = InheritedFile(outPath, true);
  startup.hStdError = InheritedFile(errPath, true);
  startup.hStdInput = InheritedFile(input.empty() ? "NUL" : input, false);
  PROCESS_INFORMATION process{};
  DWORD status = DWORD(-1);
  // wine now and then fails to start a process while the machine is busy: a start is tried
  // again, never a run.
  bool started = false;
  for (int attempt = 0; attempt < 3 && !started; ++attempt)
    started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process) != 0;
  if (started) {
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  }
  for (HANDLE handle : {startup.hStdOutput, startup.hStdError, startup.hStdInput})
    if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  return static_cast<int>(status);
}

#include <cstring>
#include <string>

#include "Version.h"
#include "app/Language.h"
#include "app/Program.h"
#include "platform/forms/Application.h"
#include "platform/system/CommandLine.h"
#include "platform/system/ProgramArguments.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/WindowsApi.h"

using dgr::RunDiagramViewer;
using dgr::UseUserLanguage;
using platform::forms::Application;
using platform::system::ProgramArguments;
using platform::system::SetCommandLine;
using platform::win32::Win32Backend;

namespace {

// A program of the window subsystem starts without a console: the text goes to the standard
// output when it is redirected, else to the console of the command line that started the program.
void PrintToCaller(const std::string& text) {
  HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  if ((output == nullptr || output == INVALID_HANDLE_VALUE) && ::AttachConsole(ATTACH_PARENT_PROCESS))
    output = ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (output == nullptr || output == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  ::WriteFile(output, text.data(), DWORD(text.size()), &written, nullptr);
}

}  // namespace

// The arguments come from the system's UTF-16 command line, so that any file name reaches the
// program as it is.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  ProgramArguments arguments(0, nullptr);
  if (arguments.Count() == 2 && std::strcmp(arguments.Values()[1], "--version") == 0) {
    PrintToCaller("dgrview " + std::string(dgr::Version) + "\r\n");
    return 0;
  }
  SetCommandLine(arguments.Count(), arguments.Values());
  UseUserLanguage();
  Win32Backend backend;
  Application->SetBackend(&backend);
  const int status = RunDiagramViewer();
  Application->SetBackend(nullptr);
  return status;
}

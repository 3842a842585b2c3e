#include <cstring>
#include <iostream>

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

// The arguments come from the system's UTF-16 command line, so that any file name reaches the
// program as it is.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  ProgramArguments arguments(0, nullptr);
  if (arguments.Count() == 2 && std::strcmp(arguments.Values()[1], "--version") == 0) {
    std::cout << "dgrview " << dgr::Version << '\n';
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

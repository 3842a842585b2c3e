/*
 * Starts the viewer with the FLTK backend: a lone "--version" argument prints the version and
 * returns before anything else is set up; otherwise the arguments and language are set and the
 * viewer runs.
 */
#include <cstring>
#include <iostream>

#include "Version.h"
#include "app/Language.h"
#include "app/Program.h"
#include "platform/fltk/FltkBackend.h"
#include "platform/forms/Application.h"
#include "platform/system/CommandLine.h"

using dgr::RunDiagramViewer;
using dgr::UseUserLanguage;
using platform::fltk::FltkBackend;
using platform::forms::Application;
using platform::system::SetCommandLine;

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "dgrview " << dgr::Version << '\n';
    return 0;
  }
  SetCommandLine(argc, argv);
  UseUserLanguage();
  FltkBackend backend;
  Application->SetBackend(&backend);
  const int status = RunDiagramViewer();
  // The backend lives on this stack frame, so the application lets go of it before it is
  // destroyed.
  Application->SetBackend(nullptr);
  return status;
}

#include "platform/system/ProgramArguments.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "platform/system/WideText.h"

namespace platform::system {

ProgramArguments::ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) {
    texts_.assign(argv, argv + argc);
  } else {
    for (int i = 0; i < count; ++i) texts_.push_back(Utf8OfWide(wide[i]));
    ::LocalFree(wide);
  }
  Point();
}

namespace {

// The console's code page before the program changed it; 0 while unchanged.
UINT consoleCodePageBefore = 0;

}  // namespace

void RestoreStandardStreams() {
  if (consoleCodePageBefore != 0) ::SetConsoleOutputCP(consoleCodePageBefore);
  consoleCodePageBefore = 0;
}

void UseBinaryStandardStreams() {
  for (std::FILE* stream : {stdin, stdout, stderr}) ::_setmode(::_fileno(stream), _O_BINARY);
  // GetConsoleOutputCP gives 0 when the program has no console; files and pipes keep their bytes.
  const UINT before = ::GetConsoleOutputCP();
  if (before == 0 || before == CP_UTF8 || !::SetConsoleOutputCP(CP_UTF8)) return;
  consoleCodePageBefore = before;
  std::atexit(RestoreStandardStreams);
}

}  // namespace platform::system

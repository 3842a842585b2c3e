#pragma once

#include <string>
#include <vector>

namespace platform::system {

// main's arguments as UTF-8 texts. On Windows main's own are in the ANSI code page, which cannot
// hold every file name, so they are taken from the system's UTF-16 command line instead;
// elsewhere they are main's own.
class ProgramArguments {
public:
  ProgramArguments(int argc, char** argv);
  ProgramArguments(const ProgramArguments&) = delete;
  ProgramArguments& operator=(const ProgramArguments&) = delete;

  int Count() const { return static_cast<int>(texts_.size()); }
  // argv-style pointers to the texts, ended by a null pointer; valid while this object lives.
  char** Values() { return pointers_.data(); }

private:
  void Point() {
    pointers_.clear();
    for (std::string& text : texts_) pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
  }

  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};

// Makes standard input, output and error carry bytes unchanged. On Windows they start in text
// mode, which writes "\n" as "\r\n" and ends input at a Ctrl+Z byte; elsewhere they always do.
// A Windows console is also switched to show UTF-8 until the program exits, since the program's
// texts are UTF-8 and the console's own code page would garble Cyrillic names.
void UseBinaryStandardStreams();

// Gives the console back its code page now, for an exit that skips the handlers of std::atexit;
// a normal exit does it by itself.
void RestoreStandardStreams();

}  // namespace platform::system

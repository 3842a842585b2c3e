#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/fltk/RunTool.h"
#include "platform/system/ScratchFolder.h"

extern char** environ;

// The environment every wine command of the tests runs in: the prefix, no debug output, and no
// offer to install Mono or Gecko.
inline std::vector<std::string> WineEnvironment(const std::string& prefix) {
  return {"env", "WINEPREFIX=" + prefix, "WINEDEBUG=-all", "WINEDLLOVERRIDES=mscoree,mshtml="};
}

// A wine prefix of the test program's own, made at its first use and removed, with its
// wineserver ended, when the program ends.
class WinePrefix {
public:
  static const WinePrefix& Shared() {
    static WinePrefix prefix;
    return prefix;
  }
  const std::string& Path() const { return path_; }

  // Ends every process of the prefix and waits until its wineserver is gone.
  void KillAll() const {
    for (const char* option : {"-k", "-w"}) {
      std::vector<std::string> command = WineEnvironment(path_);
      command.insert(command.end(), {DGR_WINESERVER, option});
      try {
        RunTool(command);
      } catch (const std::runtime_error&) {
        // No wineserver was running.
      }
    }
  }

private:
  WinePrefix() : path_(folder_.Path("prefix")) {
    // wineboot needs no screen: without DISPLAY it makes no windows.
    std::vector<std::string> command = WineEnvironment(path_);
    command.insert(command.begin() + 1, {"-u", "DISPLAY"});
    command.insert(command.end(), {DGR_WINE, "wineboot", "--init"});
    RunTool(command);
    KillAll();
  }
  ~WinePrefix() { KillAll(); }

  ScratchFolder folder_;
  std::string path_;
};

// The Windows name wine gives a file of the Linux file system: Z: is the root.
inline std::string WindowsPath(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return "Z:" + path;
}

// dgrview.exe under wine on the current DISPLAY, in the shared prefix, started on the files
// given. The destructor stops it by its process id and ends whatever else runs in the prefix.
class WineViewer {
public:
  explicit WineViewer(const std::vector<std::string>& files) {
    std::vector<std::string> args = WineEnvironment(WinePrefix::Shared().Path());
    args.insert(args.end(), {DGR_WINE, DGRVIEW_EXE_PATH});
    for (const std::string& file : files) args.push_back(WindowsPath(file));
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start wine");
  }
  ~WineViewer() {
    if (Running()) {
      kill(pid_, SIGTERM);
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (Running() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (Running()) {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
      }
    }
    WinePrefix::Shared().KillAll();
  }
  WineViewer(const WineViewer&) = delete;
  WineViewer& operator=(const WineViewer&) = delete;

  bool Running() {
    if (exited_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    exited_ = true;
    return false;
  }

private:
  pid_t pid_ = 0;
  bool exited_ = false;
};

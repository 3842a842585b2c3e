#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/fltk/RunTool.h"

extern char** environ;

// The real viewer, started on the test's X display, stopped at the end.
class ViewerProcess {
public:
  explicit ViewerProcess(const std::vector<std::string>& arguments) {
    std::vector<std::string> args{DGRVIEW_PATH};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
      throw std::runtime_error("cannot start dgrview");
  }
  ~ViewerProcess() {
    if (!Running()) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  ViewerProcess(const ViewerProcess&) = delete;
  ViewerProcess& operator=(const ViewerProcess&) = delete;

  bool Running() {
    if (exited_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    exited_ = true;
    status_ = status;
    return false;
  }
  // Waits up to timeout for the program to end by itself; gives its wait status, or -1 when it
  // is still running.
  int WaitForExit(std::chrono::seconds timeout = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (Running() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return exited_ ? status_ : -1;
  }

private:
  pid_t pid_ = 0;
  bool exited_ = false;
  int status_ = 0;
};

// An X window of the viewer: its id, title and client-area place on the screen.
struct ViewerWindow {
  std::string Id;
  std::string Title;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

inline std::string WindowTitle(const std::string& id) {
  // xprop prints: _NET_WM_NAME(UTF8_STRING) = "title"
  const std::string line = RunTool({"xprop", "-id", id, "_NET_WM_NAME"});
  const std::size_t open = line.find('"');
  const std::size_t close = line.rfind('"');
  if (open == std::string::npos || close <= open) return "";
  return line.substr(open + 1, close - open - 1);
}

// xwininfo gives the client area's place on the screen also under a window manager that
// reparents the window into its frame (xdotool's geometry then includes the frame's offset).
inline ViewerWindow DescribeWindow(const std::string& id) {
  ViewerWindow window;
  window.Id = id;
  window.Title = WindowTitle(id);
  std::istringstream info(RunTool({"xwininfo", "-id", id}));
  for (std::string line; std::getline(info, line);) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = line.substr(0, colon);
    const std::string value = line.substr(colon + 1);
    if (key.ends_with("Absolute upper-left X")) window.X = std::stoi(value);
    if (key.ends_with("Absolute upper-left Y")) window.Y = std::stoi(value);
    if (key.ends_with("  Width")) window.Width = std::stoi(value);
    if (key.ends_with("  Height")) window.Height = std::stoi(value);
  }
  return window;
}

// The viewer's shown windows (class dgrview), waiting up to timeout for at least count of them.
inline std::vector<ViewerWindow> ViewerWindows(std::size_t count, std::chrono::seconds timeout = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::vector<ViewerWindow> windows;
  while (std::chrono::steady_clock::now() < deadline) {
    windows.clear();
    std::string ids;
    try {
      ids = RunTool({"xdotool", "search", "--onlyvisible", "--class", "dgrview"});
    } catch (const std::runtime_error&) {
    }
    std::istringstream lines(ids);
    for (std::string id; std::getline(lines, id);)
      try {
        if (!id.empty()) windows.push_back(DescribeWindow(id));
      } catch (const std::runtime_error&) {
        // The window went away between the search and the look at it.
      }
    if (windows.size() >= count) return windows;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return windows;
}

// Waits until condition holds, polling; gives whether it did within timeout.
template <class Condition>
bool WaitFor(Condition condition, std::chrono::seconds timeout = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return condition();
}

inline void Click(int x, int y) {
  RunTool({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

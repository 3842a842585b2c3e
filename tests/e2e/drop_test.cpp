// A file dropped from outside by the X drag-and-drop protocol, as a file manager drops it.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ViewerProcess.h"
#include "diagram_file/DiagramFileEncoder.h"
#include "diagram_file/SyntheticDiagram.h"
#include "platform/fltk/XvfbDisplay.h"
#include "platform/system/ScratchFolder.h"

// Last: Xlib's macros (None, Status, ...) must not reach the headers above.
#include <X11/Xlib.h>

namespace {

// The drag source: a window of its own that owns the drag selection, sends the target window
// enter, position and drop, and hands over the file's URI when asked. Gives whether the target
// accepted the drop and said it had finished.
bool DropFile(const std::string& windowId, int rootX, int rootY, const std::string& path) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  const Window target = std::stoul(windowId);
  const Window source = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
  const Atom uriList = atom("text/uri-list");
  XSetSelectionOwner(display, atom("XdndSelection"), source, CurrentTime);
  const auto send = [&](const char* type, std::vector<long> data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = atom(type);
    event.xclient.format = 32;
    for (std::size_t i = 0; i < data.size(); ++i) event.xclient.data.l[i] = data[i];
    XSendEvent(display, target, False, NoEventMask, &event);
    XFlush(display);
  };
  send("XdndEnter", {long(source), 5L << 24, long(uriList)});
  send("XdndPosition", {long(source), 0, long(rootX) << 16 | rootY, CurrentTime, long(atom("XdndActionCopy"))});
  bool accepted = false;
  bool finished = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!finished && std::chrono::steady_clock::now() < deadline) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ClientMessage && event.xclient.message_type == atom("XdndStatus") && !accepted) {
        accepted = event.xclient.data.l[1] & 1;
        send("XdndDrop", {long(source), 0, CurrentTime});
      } else if (event.type == SelectionRequest) {
        const XSelectionRequestEvent& request = event.xselectionrequest;
        const std::string uri = "file://" + path + "\r\n";
        XChangeProperty(display, request.requestor, request.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(uri.data()), int(uri.size()));
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.property = request.property;
        reply.xselection.time = request.time;
        XSendEvent(display, request.requestor, False, NoEventMask, &reply);
        XFlush(display);
      } else if (event.type == ClientMessage && event.xclient.message_type == atom("XdndFinished")) {
        finished = true;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  XDestroyWindow(display, source);
  XCloseDisplay(display);
  return accepted && finished;
}

// Dropping b.dgr onto either window shows it, as the open dialog would: a.dgr has a comment, so
// both windows are up.
TEST(DroppedFile, OpensOnEitherWindow) {
  XvfbDisplay display{1920, 1080};
  ScratchFolder folder;
  const std::string a = folder.Write(
      "a.dgr", dgr::EncodeDiagramFile(dgr::MakeSyntheticDiagram({.SegmentCount = 256, .Comment = "есть", .Seed = 3})));
  const std::string b =
      folder.Write("b.dgr", dgr::EncodeDiagramFile(dgr::MakeSyntheticDiagram({.SegmentCount = 100, .Comment = "", .Seed = 4})));
  for (const char* onto : {"ДИАГРАММА ДАТЧИКА", "Коментарии"}) {
    SCOPED_TRACE(onto);
    ViewerProcess viewer({a});
    std::vector<ViewerWindow> windows;
    const ViewerWindow* main = nullptr;
    const ViewerWindow* target = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      windows = ViewerWindows(2);
      main = nullptr;
      target = nullptr;
      for (const ViewerWindow& window : windows) {
        if (window.Title == "ДИАГРАММА ДАТЧИКА : a.dgr") main = &window;
        if (window.Title.starts_with(onto)) target = &window;
      }
      return main && target;
    }));
    const std::string mainId = main->Id;
    ASSERT_TRUE(DropFile(target->Id, target->X + 100, target->Y + 100, b));
    EXPECT_TRUE(WaitFor([&] { return WindowTitle(mainId) == "ДИАГРАММА ДАТЧИКА : b.dgr"; }));
  }
}

}  // namespace

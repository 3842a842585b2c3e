#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "walk/Action.h"
#include "walk/WalkBackend.h"
#include "walk/World.h"

namespace platform::forms {
class TForm;
}

namespace walk {

// Both windows of the program on the walk's backend, driven one action at a time from a fresh
// start, with every rule checked after each action:
// - files: every file's bytes outside its comment area are those the other programs wrote, no
//   file appears or vanishes by the program's doing;
// - comments: each comment and the editor hold only words typed while their file was shown or
//   written into it by another program;
// - questions: with "Всегда сохранять изменения" unticked a comment changes only after a Yes or
//   by СОХРАНИТЬ / Ctrl+S, and an edit is never given up without a question;
// - input: nothing the user does while a question or dialog is open has any effect;
// - plot: the arrays shown are a version of the shown file, the geometry spans them, and the
//   read-out names the segment under a resting pointer, or at least one of the shown file, with
//   its codes;
// - no error box (an exception that escaped a handler).
class Walk {
public:
  Walk(const std::string& root, std::uint64_t seed);
  ~Walk();
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  // Performs the action and checks every rule; gives the first one broken.
  std::optional<Failure> Step(const Action& action);

  // What the generator needs to make the next action.
  ActionContext Context() const;
  // The questions asked during the last step.
  const std::vector<WalkBackend::Asked>& Questions() const { return backend_.Questions(); }

  // How often the checks met the situations they are about, so that a walk that passes shows
  // what it went through.
  struct Coverage {
    int FileShown = 0;           // actions after which a file's plot was shown
    int ReadoutUnderPointer = 0; // read-outs compared with the segment under a resting pointer
    int PendingEdit = 0;         // actions begun with an unsaved edit
    int Questions = 0;
    int CommentWrites = 0;       // comments changed by the program
    int Restarts = 0;
  };
  const Coverage& Covered() const { return coverage_; }

private:
  // What the checks compare with: the state before the user's part of the action.
  struct Before {
    bool BoxTicked = false;
    bool Modified = false;
    std::string Editor;
    std::optional<int> File;
    std::vector<std::optional<std::vector<std::uint8_t>>> Comments;
  };
  // The pointer as the window system knows it, in the diagram window's client coordinates.
  struct Pointer {
    bool OnForm = false;
    int X = 0;
    int Y = 0;
    bool OverPlot = false;  // the last move reached the plot's pointer layer
    bool Pressed = false;
  };

  void Start(int file);
  void Restart(int file);
  Before Snapshot() const;
  void Perform(const Action& action);
  void MovePointer(int x, int y);
  void PointerMoveTo(int formX, int formY);
  void FormVisibilityChanged(platform::forms::TForm& form);
  std::function<void()> MeddleOf(Meddle meddle);
  std::string MeddleFingerprint() const;
  std::string NameOfCurrent() const;

  std::optional<Failure> CheckSaves(const Before& before) const;
  std::optional<Failure> CheckEditor(const Before& before) const;
  std::optional<Failure> CheckPlot() const;
  std::optional<Failure> CheckReadout() const;

  WalkBackend backend_;
  World world_;
  std::vector<std::string> commandLine_;
  Pointer pointer_;
  // Set by the action being performed.
  bool savePressed_ = false;
  std::string erasedWord_;
  std::optional<Failure> meddleFailure_;
  std::size_t errorBoxesSeen_ = 0;
  mutable Coverage coverage_;
};

}  // namespace walk

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/HeadlessBackend.h"

namespace walk {

// The headless backend with a script for one action at a time: the answers to its questions,
// the choice in its dialogs, and input tried while they are open. It also does what a window
// system does when a window of the program appears or disappears: it tells the diagram window
// where the pointer now is.
class WalkBackend : public platform::forms::HeadlessBackend {
public:
  struct Asked {
    std::string Text;
    bool Yes = false;
  };

  // The script of the next action: firstYes answers its first question, laterYes every further
  // one; its dialogs choose dialogPath (nothing: cancelled); meddle runs once, while the first
  // question or dialog is open.
  void Script(bool firstYes, bool laterYes, std::optional<std::string> dialogPath, std::function<void()> meddle);
  // The questions asked since the last Script.
  const std::vector<Asked>& Questions() const { return asked_; }
  int DialogCount() const { return dialogs_; }
  // Error boxes: exceptions that escaped the program's handlers.
  const std::vector<std::string>& ErrorBoxes() const { return errorBoxes_; }

  // Runs when a form of the program is shown or hidden, after the change and before the form's
  // OnShow or OnHide.
  std::function<void(platform::forms::TForm&)> OnFormVisibility;

  void FormCreated(platform::forms::TForm& form) override;
  std::optional<std::string> ExecuteOpenDialog(const platform::forms::TOpenDialog& dialog) override;
  int ShowMessageBox(platform::forms::TForm* owner, const std::string& text, const std::string& caption,
                     unsigned flags) override;
  void ShowError(const std::string& message) override;

private:
  void RunMeddle();

  bool firstYes_ = true;
  bool laterYes_ = true;
  std::optional<std::string> dialogPath_;
  std::function<void()> meddle_;
  std::vector<Asked> asked_;
  int dialogs_ = 0;
  std::vector<std::string> errorBoxes_;
};

}  // namespace walk

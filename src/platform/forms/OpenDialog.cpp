/*
 * Runs the open or save dialog through the backend while a TModalScope lives, then stores the
 * chosen path.
 */
#include "platform/forms/OpenDialog.h"

#include <filesystem>

#include "platform/forms/Application.h"
#include "platform/system/Utf8Path.h"

namespace platform::forms {

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

TOpenDialog::TOpenDialog(TComponent* owner, bool forSaving) : TComponent(owner), forSaving_(forSaving) {}

bool TOpenDialog::Execute() {
  std::optional<std::string> chosen;
  {
    const TModalScope modal;
    chosen = Application->Backend().ExecuteOpenDialog(*this);
  }
  // On cancel FileName stays as it was.
  if (!chosen) {
    return false;
  }
  fileName_ = *chosen;
  // DefaultExt is added only when the chosen path has no extension: "plot" with "png" becomes
  // "plot.png", while "plot.dgr" stays as it is.
  if (!defaultExt_.empty() && !platform::system::PathOfUtf8(fileName_).has_extension()) fileName_ += "." + defaultExt_;
  return true;
}

TSaveDialog::TSaveDialog(TComponent* owner) : TOpenDialog(owner, true) {}

}  // namespace platform::forms

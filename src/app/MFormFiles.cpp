// Files reaching the window other than by the open dialog and the folder list: dropped from a
// file manager, read again on F5, and read again by themselves when they change on disk.

#include <algorithm>

#include "Comment/CForm.h"
#include "app/MForm.h"
#include "platform/system/FileStamp.h"
#include "platform/system/Text.h"

namespace dgr {

using platform::system::StampOfPath;
using platform::system::UpperCase;

namespace {

// A name ending in ".dgr" in any letter case, as the folder list takes them.
bool IsDiagramName(const std::string& path) {
  const std::string name = UpperCase(path);
  return name.size() > 4 && name.ends_with(".DGR");
}

}  // namespace

// The same way as a file chosen in the open dialog: the pending-comment step, then the folder
// list. Names of other files are passed over; a drop of none of them does nothing.
void TMForm::FilesDropped(TObject*, const std::vector<std::string>& paths) {
  const auto diagram = std::ranges::find_if(paths, IsDiagramName);
  if (diagram == paths.end()) return;
  const std::string path = *diagram;
  if (!SaveCommentIfModified()) return;
  OpenFile(path, true);
}

void TMForm::ReloadClick(TObject*) {
  if (CurrentFile().empty()) return;
  if (!SaveCommentIfModified()) return;
  Reload();
}

// The pan is kept in pixels from the plot's start, held within the new plot; the zoom is kept
// as every load keeps it.
void TMForm::Reload(CommentStep comment) {
  const int left = imCode->Left();
  ShowFile(comment);
  if (!fileShown_) return;
  PanTo(left);
}

// A change while the comment is being edited waits: the save step asks about it, or the next
// look after the edit is given up reloads.
void TMForm::tmWatchTimer(TObject*) {
  if (!watching_ || CurrentFile().empty() || CForm->Modified()) return;
  if (StampOfPath(CurrentFile()) == watched_) return;
  Reload();
}

}  // namespace dgr

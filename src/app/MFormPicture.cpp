// Saving the plot as a PNG picture: the part the window shows, or the whole plot.

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>

#include "app/MForm.h"
#include "diagram_file/SystemReason.h"
#include "platform/graphics/PngFile.h"
#include "platform/system/DisplayText.h"
#include "platform/system/FileReplacement.h"
#include "platform/system/Paths.h"
#include "view/Plot.h"
#include "platform/system/Translation.h"

namespace dgr {

using platform::forms::TComponent;
using platform::forms::TImage;
using platform::graphics::EncodePng;
using platform::graphics::TBitmap;
using platform::graphics::TPictureSource;
using platform::system::EscapedForDisplay;
using platform::system::ExtractFileName;
using platform::system::FileReplacement;
using platform::system::Tr;
using platform::system::TrFormat;

namespace {

// The widest whole plot a save writes: as one bitmap of the layers' height it takes about 80 MB.
constexpr int MaxPictureColumns = 65536;

std::string WriteProblem(const FileReplacement& replacement) {
  if (replacement.Replaced()) return Tr("рисунок записан, но запись не подтверждена диском");
  if (replacement.Error() == ENOENT) return Tr("такой папки нет");
  return SystemReason(replacement.Error(), Tr("ошибка записи"));
}

}  // namespace

void TMForm::SavePictureClick(TObject* sender) { SavePicture(static_cast<TComponent*>(sender)->Tag() == 1); }

// Nothing is saved while no file is shown. The picture is proposed beside the diagram file
// under its name.
void TMForm::SavePicture(bool whole) {
  if (!fileShown_ || !imGrid->HasPicture()) return;
  if (whole && imGrid->Width() > MaxPictureColumns) {
    ShowPlotNotice(TrFormat("Рисунок не сохранён: {} точек в ширину, больше {}.\n"
                            "Сохраните видимую часть или весь файл в масштабе «всё».",
                            imGrid->Width(), MaxPictureColumns));
    return;
  }
  FSavePicture->SetFileName(std::filesystem::path(CurrentFile()).replace_extension(".png").string());
  if (!FSavePicture->Execute()) return;
  const std::string path = FSavePicture->FileName();
  FileReplacement replacement(path);
  if (replacement.Write(EncodePng(PlotPicture(whole))) && replacement.Commit()) {
    ShowPlotNotice("");
    return;
  }
  ShowPlotNotice(TrFormat("Рисунок не сохранён: {}.", WriteProblem(replacement)) + "\n" +
                 EscapedForDisplay(ExtractFileName(path)));
}

TBitmap TMForm::PlotPicture(bool whole) const {
  const int first = whole ? 0 : homeLeft_ - imGrid->Left();
  const int count = whole ? imGrid->Width() : std::min(imBlank->Width(), imGrid->Width() - first);
  // The layers above the grid as the window stacks them, the reference on top; a hidden curve is
  // left out.
  const auto shown = [](const TImage* layer) { return layer->Visible() ? layer->Source().get() : nullptr; };
  std::array<const TPictureSource*, CurveCount + 1> above{};
  for (std::size_t i = 0; i < CurveCount; ++i) above[i] = shown(curves_[i].Layer);
  above.back() = shown(imRef);
  return ComposeLayers(*imGrid->Source(), above, {first, count});
}

}  // namespace dgr

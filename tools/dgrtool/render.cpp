#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Annotation.h"
#include "BatchOutput.h"
#include "Commands.h"
#include "Report.h"
#include "Streams.h"
#include "diagram_file/DiagramFile.h"
#include "diagram_file/SiteMode.h"
#include "platform/graphics/PngFile.h"
#include "view/Columns.h"
#include "view/Pan.h"
#include "view/Plot.h"

namespace dgr {

using platform::graphics::ColumnPicture;
using platform::graphics::EncodePng;
using platform::graphics::MaxPngWidth;
using platform::graphics::PngSizeProblem;
using platform::graphics::TPictureSource;
using platform::graphics::WritePngFile;

namespace {

struct RenderOptions {
  OutputChoice files;
  std::string zoom = "1";
  std::string mode = "azs";
  int screenWidth = 1280;
  std::string layer;
  bool view = false;
  int left = 0;
  std::string reference;
  bool annotate = false;
};

// A file read whole, kept to be drawn over every plot.
struct ReferenceDiagram {
  std::string Path;
  std::optional<FileIdentity> Identity;
  std::shared_ptr<const DiagramFile> File;
};

// The picture of the moving layers after loading the file into a fresh window in the given site
// mode and then choosing the zoom. The draw of the load hands on only its geometry, and the draw
// of the zoom change recomputes all of it unless the file has no segments, when both keep the
// geometry a new window starts with: so one draw at the final zoom gives the same pictures. With
// --view, only the columns the visible plot shows with the layers panned by --left, held within
// their range as the window holds them. Nothing is rendered until columns are asked for.
ColumnPicture PictureOf(DiagramFile file, const RenderOptions& options, std::shared_ptr<const SegmentArrays> reference) {
  const SiteModeDecision site = DecideSiteMode(file.SiteType, file.SegmentCount, options.mode == "nb");
  const PlotState state =
      FirstLoadState(file.SegmentCount, site.DepotMode, site.GroupSize,
                     options.zoom == "all" ? OverviewZoom : std::stoi(options.zoom), options.screenWidth);
  const PlotLayers layers = RenderPlot(std::make_shared<const SegmentArrays>(std::move(static_cast<SegmentArrays&>(file))),
                                       state, PlotGeometry{}, std::move(reference));
  ColumnRange columns{0, layers.Width};
  if (options.view) {
    const PanRange range{0, layers.Width, state.PlotWidth > 0 ? state.PlotWidth : layers.Width};
    columns = {-range.LeftAt(options.left), std::min(range.VisibleWidth, layers.Width)};
  }
  const int left = columns.First;
  ColumnPicture picture{columns.Count, layers.Grid->Height(), nullptr};
  // --layer names the grid or a curve, which is then written alone.
  std::shared_ptr<const TPictureSource> alone = options.layer.empty() ? nullptr : layers.Grid;
  for (const CurveTraits& curve : Curves)
    if (options.layer == curve.Name) alone = layers.Curves[IndexOf(curve.Id)];
  if (alone) {
    picture.Render = [alone, left](int first, int count) { return alone->Columns(left + first, count); };
  } else {
    picture.Render = [layers, left](int first, int count) {
      return ComposeLayers(*layers.Grid,
                           {layers.Curves[0].get(), layers.Curves[1].get(), layers.Curves[2].get(), layers.Reference.get()},
                           {left + first, count});
    };
  }
  return picture;
}

// The curves the picture shows, for the keys of its title strip: one --layer alone, or all of
// them and the reference when one is drawn.
std::vector<const CurveTraits*> CurvesShown(const RenderOptions& options, bool withReference) {
  std::vector<const CurveTraits*> shown;
  for (const CurveTraits& curve : Curves)
    if (options.layer.empty() || options.layer == curve.Name) shown.push_back(&curve);
  if (options.layer.empty() && withReference) shown.push_back(&ReferenceCurve);
  return shown;
}

// Writes the picture to standard output for "-", else replaces the file at path with it. Gives
// whether it did, reporting why not.
bool WritePicture(const std::string& path, const ColumnPicture& picture) {
  const std::string problem =
      path == StandardStream ? EncodePng(picture, [](std::span<const std::uint8_t> bytes) {
        return static_cast<bool>(std::cout.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())));
      })
                             : WritePngFile(path, picture);
  if (!problem.empty()) ReportFileProblem(path, problem);
  return problem.empty();
}

// The values of --layer: the grid and every curve by name.
std::vector<std::string> LayerNames() {
  std::vector<std::string> names{"grid"};
  for (const CurveTraits& curve : Curves) names.emplace_back(curve.Name);
  return names;
}

// Reads the reference file, reporting why it cannot be read.
std::optional<ReferenceDiagram> ReadReference(const std::string& path) {
  std::optional<InputDiagram> read = ReadInput(path);
  if (!read) return std::nullopt;
  return ReferenceDiagram{path, read->Identity, std::make_shared<const DiagramFile>(std::move(read->File))};
}

// Writes the picture of the input read from path to output, with the reference drawn over it
// when given. Gives whether it did, reporting why not.
bool RenderDiagram(const RenderOptions& options, const std::string& path, InputDiagram input, const std::string& output,
                   const ReferenceDiagram* reference) {
  std::vector<InputFile> read = {{path, input.Identity, "input file"}};
  if (reference) {
    if (!SameSegmentCount(path, input.File, reference->Path, *reference->File)) return false;
    read.push_back({reference->Path, reference->Identity, "reference file"});
  }
  if (!OutputIsNoInput(output, read)) return false;
  std::vector<TitleItem> title;
  if (options.annotate) title = ReportTitle(path, input.File, CurvesShown(options, reference != nullptr));
  ColumnPicture picture = PictureOf(std::move(input.File), options, reference ? reference->File : nullptr);
  if (options.annotate) {
    const int width = picture.Width;
    picture = StackedAbove(std::make_shared<const TitleStrip>(std::move(title), width), std::move(picture));
  }
  // Told before anything is rendered or the output touched.
  if (const std::string problem = PngSizeProblem(picture.Width, picture.Height); !problem.empty()) {
    const bool tooWide = picture.Width > MaxPngWidth;
    ReportFileProblem(output, problem + "; nothing written" +
                                  (tooWide ? " (--view or a smaller --zoom gives a narrower picture)" : ""));
    return false;
  }
  return WritePicture(output, picture);
}

}  // namespace

void AddRenderCommand(CLI::App& app, int& exitStatus) {
  auto options = std::make_shared<RenderOptions>();
  CLI::App* command = app.add_subcommand(
      "render", "Write the plot of a diagram file as a PNG: the grid and curve layers a fresh window shows after loading it");
  command
      ->add_option("files", options->files.Inputs,
                   "Diagram file, - for standard input; with --output-dir, any number of files and folders")
      ->required();
  CLI::Option* output =
      command->add_option("-o,--output", options->files.Output, "PNG file to write, replaced whole; - for standard output");
  AddOutputFolderOptions(*command, options->files, output);
  command->add_option("--zoom", options->zoom, "Zoom chosen after the load: 1, 2, 4 or all (the whole file in the visible plot)")
      ->check(CLI::IsMember({"1", "2", "4", "all"}))
      ->capture_default_str();
  command->add_option("--mode", options->mode, "Site mode in force before the load: azs or nb")
      ->check(CLI::IsMember({"azs", "nb"}))
      ->capture_default_str();
  command->add_option("--screen-width", options->screenWidth, "Screen width the window adapts to")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  command->add_option("--layer", options->layer, "Write one layer alone, fill included: grid, code, air or fuel")
      ->check(CLI::IsMember(LayerNames()));
  CLI::Option* view = command->add_flag("--view", options->view,
                    "Write only the visible plot, as wide as the window shows it, instead of the whole layers");
  command->add_option("--left", options->left,
                      "With --view: the layers' first column shown, as the pan scroll bar's position; held "
                      "between 0 and the layers' width less the visible plot's")
      ->check(CLI::NonNegativeNumber)
      ->needs(view)
      ->capture_default_str();
  command->add_option("--reference", options->reference,
                      "Another diagram file of the same segment count whose sensor code is drawn over the "
                      "plot, dotted, as the viewer's comparison draws it");
  command->add_flag("--annotate", options->annotate,
                    "Put a title strip above the plot for a report: the file name, record time, sensor, segment "
                    "count and a colour key of the curves shown");
  command->callback([options, output, &exitStatus] {
    const OutputChoice& files = options->files;
    if (!files.OutputFolder.empty()) {
      std::optional<ReferenceDiagram> reference;
      if (!options->reference.empty() && !(reference = ReadReference(options->reference))) {
        exitStatus = 1;
        return;
      }
      std::vector<InputFile> alsoRead;
      if (reference) alsoRead.push_back({reference->Path, reference->Identity, "reference file"});
      exitStatus = WriteEachOutput("render", files, ".png", alsoRead, [&](const std::string& input, const std::string& out) {
        std::optional<InputDiagram> diagram = ReadInput(input);
        return diagram && RenderDiagram(*options, input, std::move(*diagram), out, reference ? &*reference : nullptr);
      });
      return;
    }
    if (!OneInputOneOutput("render", files, output->count() > 0)) {
      exitStatus = UsageErrorStatus;
      return;
    }
    const std::string& inputPath = files.Inputs.front();
    if (!options->reference.empty() && !StandardInputOnce("render", {inputPath, options->reference})) {
      exitStatus = UsageErrorStatus;
      return;
    }
    std::optional<InputDiagram> input = ReadInput(inputPath);
    if (!input) {
      exitStatus = 1;
      return;
    }
    std::optional<ReferenceDiagram> reference;
    if (!options->reference.empty() && !(reference = ReadReference(options->reference))) {
      exitStatus = 1;
      return;
    }
    if (!RenderDiagram(*options, inputPath, std::move(*input), files.Output, reference ? &*reference : nullptr)) exitStatus = 1;
  });
}

}  // namespace dgr

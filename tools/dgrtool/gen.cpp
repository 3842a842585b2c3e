#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Commands.h"
#include "HeaderFields.h"
#include "Report.h"
#include "Streams.h"
#include "diagram_file/DiagramFileEncoder.h"
#include "diagram_file/SyntheticDiagram.h"
#include "diagram_file/FileLayout.h"

namespace dgr {

void AddGenCommand(CLI::App& app, int& exitStatus) {
  struct Options {
    SyntheticDiagramOptions diagram;
    int siteType = 0;
    std::vector<std::string> sets;
    std::string output;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand("gen", "Write a synthetic diagram file: water, fuel and air over the segments, the same for the same options");
  command->add_option("--segments", options->diagram.SegmentCount, fmt::format("Segment count, 0 to {}", MaxSegments))
      ->check(CLI::Range(0, MaxSegments))
      ->capture_default_str();
  command->add_option("--header-length", options->diagram.HeaderLength,
                      fmt::format("Header length in bytes, where the segment arrays start: {} to {}; from {} the header "
                                  "holds the record time, sensor and site type, from {} the level correction too; "
                                  "what lies beyond is zeros",
                                  MinHeaderLength, MaxEncodedHeaderLength, HeaderWithRecordTime, HeaderWithCorrection))
      ->check(CLI::Range(MinHeaderLength, MaxEncodedHeaderLength))
      ->capture_default_str();
  command->add_option("--site-type", options->siteType,
                      fmt::format("16 depot, 32 filling station, 0 not stated; 0 to 255, other than 0 only with a header "
                                  "length of {} or more", HeaderWithRecordTime))
      ->check(CLI::Range(0, 255))
      ->capture_default_str();
  command->add_option("--sensor", options->diagram.SensorNumber, "Sensor number as shown, 1 to 256")
      ->check(CLI::Range(1, 256))
      ->capture_default_str();
  command->add_option("--comment", options->diagram.Comment, "Comment text (UTF-8, stored as Windows-1251 with CR LF); none when empty");
  command->add_option("--seed", options->diagram.Seed, "Seed of the generator")->capture_default_str();
  command->add_option("--set", options->sets,
                      "Header field to overwrite after generation, NAME=VALUE (repeatable); NAME as info --json "
                      "names it: " + HeaderFieldNames());
  command->add_option("-o,--output", options->output, "File to write, replaced whole; - for standard output")->required();
  command->callback([options, &exitStatus] {
    try {
      options->diagram.SiteType = static_cast<std::uint8_t>(options->siteType);
      DiagramFile diagram = MakeSyntheticDiagram(options->diagram);
      for (const std::string& assignment : options->sets) SetHeaderField(diagram, assignment);
      if (!WriteOutput(options->output, EncodeDiagramFile(diagram))) exitStatus = 1;
    } catch (const std::invalid_argument& problem) {
      ReportUsageProblem("gen", problem.what());
      exitStatus = UsageErrorStatus;
    }
  });
}

}  // namespace dgr

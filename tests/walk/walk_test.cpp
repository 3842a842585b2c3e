// A seeded random walk over both windows: thousands of user actions, other programs' changes to
// the files and time passing, with every rule of Walk.h checked after each action. A broken rule
// is reported with its seed and the shortest action list found that still breaks it.
//
// DGR_WALK_ACTIONS  actions in all (default 4000), spread over
// DGR_WALK_SEEDS    walks from seeds DGR_WALK_SEED, DGR_WALK_SEED + 1, ... (default: one walk
//                   per 1000 actions, from seed 1)
// DGR_WALK_SHRINK_SECONDS  time for shrinking each failure (default 30)
// DGR_WALK_REPLAY   a file written by an earlier failure: replays its actions and reports

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "walk/Runner.h"

namespace walk {
namespace {

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

// A folder for the walks' files, removed at the end.
class WalkRoot {
public:
  WalkRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dgr-walk-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~WalkRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  WalkRoot(const WalkRoot&) = delete;
  WalkRoot& operator=(const WalkRoot&) = delete;
  const std::string& Path() const { return path_; }

private:
  std::string path_;
};

std::string Listing(const RunReport& report) {
  std::ostringstream out;
  for (std::size_t i = 0; i < report.Actions.size(); ++i) {
    out << "  " << i + 1 << ". " << Describe(report.Actions[i], World::Names()) << "\n";
    if (i < report.Questions.size())
      for (const WalkBackend::Asked& asked : report.Questions[i]) {
        std::string text = asked.Text;
        for (char& c : text)
          if (c == '\n') c = ' ';
        out << "       asked \"" << text << "\": " << (asked.Yes ? "Yes" : "No") << "\n";
      }
  }
  return out.str();
}

// Keeps the list for DGR_WALK_REPLAY; gives the file's path.
std::string SaveList(std::uint64_t seed, const std::vector<Action>& actions) {
  const std::filesystem::path folder = std::filesystem::path(DGR_BINARY_DIR) / "walk-failures";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / ("seed-" + std::to_string(seed) + ".actions");
  std::ofstream out(file);
  out << seed << "\n";
  for (const Action& action : actions) out << Serialize(action) << "\n";
  return file.string();
}

std::string FailureReport(const std::string& root, std::uint64_t seed, const RunReport& walked, int shrinkSeconds) {
  std::ostringstream out;
  out << "Seed " << seed << ": rule \"" << walked.Broken->Check << "\" broken at action " << walked.BrokenAt + 1
      << " of the walk:\n  " << walked.Broken->Detail << "\n";
  int replays = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(shrinkSeconds);
  const std::vector<Action> shortest = Shrink(root, seed, walked, deadline, replays);
  // Once more, with the sanitizers' report of a crash on the standard error.
  const RunReport replayed = Replay(root, seed, shortest, false);
  out << "Shortest list found (" << shortest.size() << " actions, " << replays << " replays), which breaks \""
      << (replayed.Broken ? replayed.Broken->Check : std::string("nothing")) << "\":\n  "
      << (replayed.Broken ? replayed.Broken->Detail : std::string("(it passed on replay)")) << "\n"
      << Listing(replayed) << "Replay: DGR_WALK_REPLAY=" << SaveList(seed, shortest) << "\n";
  return out.str();
}

TEST(Walk, EveryRuleHoldsAfterEveryAction) {
  const WalkRoot root;
  const int shrinkSeconds = Setting("DGR_WALK_SHRINK_SECONDS", 30);
  const auto started = std::chrono::steady_clock::now();

  if (const char* replayFile = std::getenv("DGR_WALK_REPLAY"); replayFile != nullptr && *replayFile != '\0') {
    std::ifstream in(replayFile);
    std::uint64_t seed = 0;
    in >> seed;
    std::vector<Action> actions;
    for (std::string line; std::getline(in, line);)
      if (const std::optional<Action> action = Deserialize(line)) actions.push_back(*action);
    const RunReport replayed = Replay(root.Path(), seed, actions, false);
    EXPECT_FALSE(replayed.Broken) << "Seed " << seed << ": rule \"" << replayed.Broken->Check << "\" broken at action "
                                  << replayed.BrokenAt + 1 << ":\n  " << replayed.Broken->Detail << "\n"
                                  << Listing(replayed);
    return;
  }

  const int actions = Setting("DGR_WALK_ACTIONS", 4000);
  const int seeds = std::max(Setting("DGR_WALK_SEEDS", (actions + 999) / 1000), 1);
  const std::uint64_t firstSeed = std::uint64_t(Setting("DGR_WALK_SEED", 1));
  int walked = 0;
  int broken = 0;
  std::map<std::string, int> covered;
  for (int k = 0; k < seeds; ++k) {
    const std::uint64_t seed = firstSeed + std::uint64_t(k);
    const int count = actions / seeds + (k < actions % seeds ? 1 : 0);
    const RunReport report = RandomWalk(root.Path(), seed, count);
    walked += report.Broken ? report.BrokenAt + 1 : report.Completed;
    for (const auto& [name, count] : report.Covered) covered[name] += count;
    if (!report.Broken) continue;
    ++broken;
    ADD_FAILURE() << FailureReport(root.Path(), seed, report, shrinkSeconds);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("walk: %d actions over %d seeds from seed %llu in %.1f s, %d broken\n", walked, seeds,
              static_cast<unsigned long long>(firstSeed), seconds, broken);
  for (const auto& [name, count] : covered) std::printf("  %s: %d\n", name.c_str(), count);
}

}  // namespace
}  // namespace walk

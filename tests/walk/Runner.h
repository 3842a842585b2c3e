#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "walk/Action.h"
#include "walk/WalkBackend.h"
#include "walk/World.h"

namespace walk {

// What a walk or a replay did. Each runs in a child process, so that a crash (a sanitizer's
// report, a signal) ends it like a broken rule, named "crash", at the action that was running.
struct RunReport {
  std::vector<Action> Actions;  // the actions generated (a walk) or given (a replay)
  int Completed = 0;            // actions performed with every rule holding
  std::optional<Failure> Broken;
  int BrokenAt = -1;            // the action that broke it; -1 for the start
  std::vector<std::vector<WalkBackend::Asked>> Questions;  // per action performed
  std::map<std::string, int> Covered;  // see Walk::Coverage
};

// count random actions from a fresh start, all drawn from seed, under root.
RunReport RandomWalk(const std::string& root, std::uint64_t seed, int count);

// The actions from a fresh start drawn from seed, stopping at the first broken rule. Quiet
// replays say nothing on the standard streams, not even a sanitizer's report.
RunReport Replay(const std::string& root, std::uint64_t seed, const std::vector<Action>& actions, bool quiet);

// The shortest list found, before the deadline, that still breaks the same rule when replayed:
// chunks and then single actions are taken out while the rule stays broken.
std::vector<Action> Shrink(const std::string& root, std::uint64_t seed, const RunReport& failed,
                           std::chrono::steady_clock::time_point deadline, int& replays);

}  // namespace walk

/*
 * Runs walks and replays in a forked child, so that a crash ends only the child. The parent
 * rebuilds a RunReport from the lines the child writes to a pipe: A for each action before it
 * runs, Q for each question it asked, and C for coverage counts. The last line is F at the first
 * broken rule, or D when every action ran. A report with neither F nor D means the child died, and
 * the last action sent is blamed. RandomWalk and Replay differ only in where the next action comes
 * from. Shrink replays cut-down lists with the same seed for as long as the same rule still
 * breaks.
 */
#include "walk/Runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <execinfo.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "walk/Walk.h"

// From the sanitizers' runtime, when the program is built with them.
extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));

namespace walk {

namespace {

// A failed library assertion aborts without saying where: print the stack first.
void PrintStackAndAbort(int signal) {
  // The sanitizer's printer is declared weak, so its address is null unless the runtime is linked
  // in; otherwise backtrace writes the frames straight to stderr.
  if (__sanitizer_print_stack_trace) {
    __sanitizer_print_stack_trace();
  } else {
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), 2);
  }
  // Restores the default action and raises again, so the child still dies by the signal, which the
  // parent reports as a crash.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// The child's side of the pipe: one line per event.
class Channel {
public:
  explicit Channel(int fd) : fd_(fd) {}
  // Adds the newline and loops until every byte is written, since a pipe write may take only part;
  // on an error it gives up silently, and the parent then sees a short report.
  void Line(const std::string& line) const {
    const std::string text = line + "\n";
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
      if (n <= 0) return;
      done += std::size_t(n);
    }
  }

private:
  int fd_;
};

// Each counter goes as a C line with its name in hex, since the names hold spaces.
void SendCoverage(const Channel& out, const Walk& walk) {
  const Walk::Coverage& c = walk.Covered();
  const std::pair<const char*, int> counts[] = {{"file shown", c.FileShown},
                                                 {"read-out under the pointer", c.ReadoutUnderPointer},
                                                 {"unsaved edit", c.PendingEdit},
                                                 {"question", c.Questions},
                                                 {"comment written", c.CommentWrites},
                                                 {"restart", c.Restarts}};
  for (const auto& [name, count] : counts) out.Line("C " + HexOf(name) + " " + std::to_string(count));
}

// Runs the actions (a given list, or drawn one by one by next) from a fresh start in a child
// process, telling the parent each action before it runs, the questions it asked and the first
// broken rule.
RunReport InChild(const std::string& root, std::uint64_t seed, bool quiet,
                  const std::function<std::optional<Action>(int, const Walk&)>& next) {
  // fds[0] is the parent's read end and fds[1] the child's write end.
  int fds[2];
  if (::pipe(fds) != 0) std::abort();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    // Quiet runs silence stdout and stderr only; the report goes through the pipe, a separate
    // descriptor.
    if (quiet) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
    } else {
      // Only loud runs print the stack on an abort.
      std::signal(SIGABRT, PrintStackAndAbort);
    }
    const Channel out(fds[1]);
    std::string folder = root + "/run-XXXXXX";
    // Each run gets its own scratch folder under root; without one the child exits with status 3,
    // which the parent reports as a crash.
    if (::mkdtemp(folder.data()) == nullptr) ::_exit(3);
    Walk walk(folder, seed);
    int i = 0;
    // next stops the loop by returning nothing; it sees the walk, so that random actions can fit
    // the current windows.
    for (; std::optional<Action> action = next(i, walk); ++i) {
      // Sent before the step, so that if the step kills the process the parent knows which action
      // did it.
      out.Line("A " + Serialize(*action));
      const std::optional<Failure> failure = walk.Step(*action);
      for (const WalkBackend::Asked& asked : walk.Questions())
        out.Line("Q " + std::to_string(i) + " " + (asked.Yes ? "1 " : "0 ") + HexOf(asked.Text));
      if (failure) {
        SendCoverage(out, walk);
        // The step index, then check and detail in hex; the child stops at the first broken rule.
        out.Line("F " + std::to_string(i) + " " + HexOf(failure->Check) + " " + HexOf(failure->Detail));
        ::_exit(0);
      }
    }
    SendCoverage(out, walk);
    out.Line("D " + std::to_string(i));
    // The scratch folders go with the root; the windows need no closing in a process that ends.
    ::_exit(0);
  }
  ::close(fds[1]);
  // The parent closed its own write end above, so this read reaches end of file once the child
  // exits.
  std::string received;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) received.append(buffer, std::size_t(n));
  ::close(fds[0]);
  // The exit status feeds the crash message when no F or D line came.
  int status = 0;
  ::waitpid(pid, &status, 0);

  RunReport report;
  bool finished = false;
  std::istringstream lines(received);
  // Each line is a tag letter, a space, then the words; lines too short to hold both are skipped.
  for (std::string line; std::getline(lines, line);) {
    if (line.size() < 2) continue;
    const std::string rest = line.substr(2);
    std::istringstream words(rest);
    switch (line[0]) {
      case 'A':
        if (const std::optional<Action> action = Deserialize(rest)) report.Actions.push_back(*action);
        // One question list per A line, so Questions lines up with the actions; Q lines append to
        // the latest list.
        report.Questions.emplace_back();
        break;
      case 'Q': {
        int step = 0, yes = 0;
        std::string text;
        words >> step >> yes >> text;
        if (!report.Questions.empty()) report.Questions.back().push_back({TextOfHex(text), yes == 1});
        break;
      }
      case 'F': {
        std::string check, detail;
        // BrokenAt is the child's step index for the failing action.
        words >> report.BrokenAt >> check >> detail;
        report.Broken = Failure{TextOfHex(check), TextOfHex(detail)};
        finished = true;
        break;
      }
      case 'C': {
        std::string name;
        int count = 0;
        words >> name >> count;
        report.Covered[TextOfHex(name)] = count;
        break;
      }
      case 'D': finished = true; break;
      default: break;
    }
  }
  // With no F or D the child died, so the last action announced is blamed, or -1, the start, if
  // none was. A signal 11, for example, reads "the program died (signal 11)".
  if (!finished) {
    report.BrokenAt = int(report.Actions.size()) - 1;
    const std::string how = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                                : "exit status " + std::to_string(WEXITSTATUS(status));
    report.Broken = Failure{"crash", "the program died (" + how + ")"};
  }
  // With a failure only the actions before it count: BrokenAt 4 gives 4 completed, and -1 gives 0.
  report.Completed = report.Broken ? std::max(report.BrokenAt, 0) : int(report.Actions.size());
  return report;
}

}  // namespace

RunReport RandomWalk(const std::string& root, std::uint64_t seed, int count) {
  // The seed is mixed before it drives the action draws, while the Walk gets the plain seed for
  // its files and screen. The generator is used only inside the child, after the fork.
  std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ULL + 1);
  return InChild(root, seed, false, [&](int i, const Walk& walk) -> std::optional<Action> {
    if (i >= count) return std::nullopt;
    ActionContext context = walk.Context();
    // Two serials per action, 2i and 2i + 1, so that typed words never repeat within a walk.
    context.Serial = std::uint32_t(2 * i);
    return RandomAction(random, context);
  });
}

// The seed must match the original run, so that the files and screen start the same.
RunReport Replay(const std::string& root, std::uint64_t seed, const std::vector<Action>& actions, bool quiet) {
  return InChild(root, seed, quiet, [&](int i, const Walk&) -> std::optional<Action> {
    if (i >= int(actions.size())) return std::nullopt;
    return actions[std::size_t(i)];
  });
}

// Starts from the actions up to and including the one that broke the rule. failed must hold a
// failure. A candidate counts only if it breaks the same named rule; any other failure, or none,
// rejects it.
std::vector<Action> Shrink(const std::string& root, std::uint64_t seed, const RunReport& failed,
                           std::chrono::steady_clock::time_point deadline, int& replays) {
  const std::string check = failed.Broken->Check;
  std::vector<Action> list(failed.Actions.begin(), failed.Actions.begin() + (failed.BrokenAt + 1));
  // A candidate that breaks the rule is cut after the action that broke it.
  const auto breaks = [&](const std::vector<Action>& candidate) -> std::optional<std::vector<Action>> {
    // Counts every replay for the caller.
    ++replays;
    const RunReport report = Replay(root, seed, candidate, true);
    if (!report.Broken || report.Broken->Check != check) return std::nullopt;
    // Actions after the new breaking point are dropped, so a list can shrink by more than the
    // chunk removed.
    return std::vector<Action>(candidate.begin(), candidate.begin() + (report.BrokenAt + 1));
  };
  // The list is cut into parts of chunk actions, and each part is removed in turn. With 10 actions
  // and 2 parts, chunk is 5: the first candidate keeps actions 5 to 9, the second keeps 0 to 4.
  std::size_t parts = 2;
  while (list.size() >= 2 && std::chrono::steady_clock::now() < deadline) {
    // Rounded up, so that the parts cover the whole list.
    const std::size_t chunk = (list.size() + parts - 1) / parts;
    bool reduced = false;
    for (std::size_t start = 0; start < list.size() && std::chrono::steady_clock::now() < deadline; start += chunk) {
      std::vector<Action> candidate(list.begin(), list.begin() + std::ptrdiff_t(start));
      candidate.insert(candidate.end(), list.begin() + std::ptrdiff_t(std::min(start + chunk, list.size())), list.end());
      if (std::optional<std::vector<Action>> shorter = breaks(candidate)) {
        list = std::move(*shorter);
        // After a success the next round uses one part fewer, down to 2, so that larger chunks are
        // tried again on the shorter list.
        parts = std::max<std::size_t>(parts - 1, 2);
        reduced = true;
        break;
      }
    }
    if (reduced) continue;
    // Parts of a single action all failed, so the list cannot shrink further this way.
    if (parts >= list.size()) break;
    // Otherwise the parts get finer: twice as many, but never more than one per action.
    parts = std::min(parts * 2, list.size());
  }
  // Input tried during questions that the failure does not need.
  for (std::size_t i = 0; i < list.size() && std::chrono::steady_clock::now() < deadline; ++i) {
    // Each remaining meddle is cleared, and the clearing is kept only if the same failure still
    // happens.
    if (list[i].Meddling == Meddle::None) continue;
    std::vector<Action> candidate = list;
    candidate[i].Meddling = Meddle::None;
    if (std::optional<std::vector<Action>> simpler = breaks(candidate)) list = std::move(*simpler);
  }
  return list;
}

}  // namespace walk

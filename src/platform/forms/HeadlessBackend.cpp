/*
 * Runs the application without windows. RunLoop dispatches queued steps until quit is set or none
 * remain. Dialogs and message boxes record the request, run one queued modal step and return the
 * next queued answer. Timers fire on a clock moved only by Advance.
 */
#include "platform/forms/HeadlessBackend.h"

#include <algorithm>

#include "platform/forms/Application.h"
#include "platform/forms/OpenDialog.h"
#include "platform/forms/Timer.h"

namespace platform::forms {

void HeadlessBackend::RunLoop() {
  running_ = true;
  quit_ = false;
  while (!quit_ && !steps_.empty()) {
    // Taken off the queue before it runs, so steps it adds, or a quit it sets, are seen by the
    // next check.
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    Application->Dispatch(step);
  }
  running_ = false;
}

std::optional<std::string> HeadlessBackend::ExecuteOpenDialog(const TOpenDialog& dialog) {
  dialogRuns_.push_back({dialog.FileName(), dialog.InitialDir(), dialog.Filter(), dialog.Options(), dialog.ForSaving()});
  // The modal step runs before a result is taken, so it can still queue one; with none queued the
  // call gives nullopt.
  RunModalStep();
  if (dialogResults_.empty()) {
    return std::nullopt;
  }
  std::optional<std::string> result = std::move(dialogResults_.front());
  dialogResults_.pop_front();
  return result;
}

int HeadlessBackend::ShowMessageBox(TForm* owner, const std::string& text, const std::string& caption,
                                    unsigned flags) {
  questions_.push_back({owner, text, caption, flags});
  RunModalStep();
  if (answers_.empty()) {
    return DefaultAnswer;
  }
  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void HeadlessBackend::StartTimer(TTimer& timer) {
  // Restarting drops the old entry, so the next tick comes a full interval from now; order breaks
  // ties between equal due times.
  StopTimer(timer);
  if (timer.Running()) {
    timers_.push_back({&timer, now_ + timer.Interval(), nextOrder_++});
  }
}

void HeadlessBackend::StopTimer(TTimer& timer) {
  std::erase_if(timers_, [&timer](const ActiveTimer& active) { return active.timer == &timer; });
}

bool HeadlessBackend::TimerRunning(const TTimer& timer) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&timer](const ActiveTimer& active) { return active.timer == &timer; });
}

void HeadlessBackend::Advance(int ms) {
  // Negative ms counts as 0. A 100 ms timer started at 0, advanced by 250, ticks at 100 and 200;
  // the clock ends at 250, with the next tick due at 300.
  const std::int64_t target = now_ + std::max(ms, 0);
  for (;;) {
    auto next = std::min_element(timers_.begin(), timers_.end(), [](const ActiveTimer& a, const ActiveTimer& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (next == timers_.end() || next->due > target) {
      break;
    }
    now_ = next->due;
    TTimer* timer = next->timer;
    // Rescheduled before Tick, so next is not used after the timer's handler runs.
    next->due += timer->Interval();
    timer->Tick();
  }
  now_ = target;
}

void HeadlessBackend::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
  workArea_ = {0, 0, width, height};
}

void HeadlessBackend::RunModalStep() {
  if (modalSteps_.empty()) return;
  const std::function<void()> step = std::move(modalSteps_.front());
  modalSteps_.pop_front();
  step();
}

void HeadlessBackend::Reset() {
  steps_.clear();
  modalSteps_.clear();
  quit_ = false;
  dialogResults_.clear();
  dialogRuns_.clear();
  answers_.clear();
  questions_.clear();
  errors_.clear();
  timers_.clear();
  now_ = 0;
  nextOrder_ = 0;
  DefaultAnswer = IDYES;
}

}  // namespace platform::forms

/*
 * Keeps the application backend's timer for this object in step with Running(): the constructor
 * and each setter that changes a value call Restart, and the destructor stops it. Tick runs
 * OnTimer through DispatchInput, and only while Running() holds.
 */
#include "platform/forms/Timer.h"

#include "platform/forms/Application.h"

namespace platform::forms {

TTimer::TTimer(TComponent* owner) : TComponent(owner) { Restart(); }

TTimer::~TTimer() { Application->Backend().StopTimer(*this); }

void TTimer::SetEnabled(bool enabled) {
  if (enabled != enabled_) {
    enabled_ = enabled;
    Restart();
  }
}

void TTimer::SetInterval(int interval) {
  if (interval != interval_) {
    interval_ = interval;
    Restart();
  }
}

void TTimer::Tick() {
  if (!Running()) {
    return;
  }
  Application->DispatchInput([this] {
    if (OnTimer) {
      OnTimer(this);
    }
  });
}

void TTimer::Restart() {
  if (Running()) {
    Application->Backend().StartTimer(*this);
  } else {
    Application->Backend().StopTimer(*this);
  }
}

}  // namespace platform::forms

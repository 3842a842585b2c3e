#pragma once

#include <optional>
#include <vector>

#include "platform/system/ErrorNumbers.h"
#include "platform/system/FileFaults.h"

// Installs a fault hook for the life of the object: it counts the steps the file routines take
// and, when asked, makes one step fail: the step with a given index, or the first step of a
// given kind. It fails with the error given, or else a full disk for a write and an I/O error
// for the rest.
class FaultInjection {
public:
  // failAt: index of the step that fails (-1: none).
  explicit FaultInjection(int failAt = -1, int error = 0) : failAt_(failAt), error_(error) { Install(); }
  FaultInjection(platform::system::FileStep failStep, int error) : failStep_(failStep), error_(error) { Install(); }
  ~FaultInjection() { platform::system::SetFileFaultHook(nullptr); }
  FaultInjection(const FaultInjection&) = delete;
  FaultInjection& operator=(const FaultInjection&) = delete;

  const std::vector<platform::system::FileStep>& Steps() const { return steps_; }

private:
  void Install() {
    platform::system::SetFileFaultHook([this](platform::system::FileStep step) {
      const int index = static_cast<int>(steps_.size());
      steps_.push_back(step);
      const bool fails = failStep_ ? step == *failStep_ && !failed_ : index == failAt_;
      if (!fails) return 0;
      failed_ = true;
      if (error_ != 0) return error_;
      return step == platform::system::FileStep::Write ? DiskFullError : InputOutputError;
    });
  }

  int failAt_ = -1;
  std::optional<platform::system::FileStep> failStep_;
  int error_ = 0;
  bool failed_ = false;
  std::vector<platform::system::FileStep> steps_;
};

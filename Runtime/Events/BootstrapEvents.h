#pragma once
// Messages of the start-up: one per numbered step, timed from the step before.
#include <chrono>
#include <optional>
#include <string>
#include <utility>

namespace Vorn::Events {

class BootstrapEvents {
 public:
  BootstrapEvents() = delete;

  class OnStep {
   public:
    int StepNumber() const { return stepNumber_; }
    // Stores the number and sets Duration: 0 for step 0, otherwise the seconds since the last step number
    // was set (since the smallest date when none was).
    void SetStepNumber(int stepNumber);

    const std::string& StepName() const { return stepName_; }
    void SetStepName(std::string stepName) { stepName_ = std::move(stepName); }

    float Duration() const { return duration_; }

    std::string TraceText() const {
      return std::to_string(stepNumber_) + " " + stepName_ + " " + std::to_string(duration_) + "s";
    }

   private:
    int stepNumber_ = 0;
    std::string stepName_;
    float duration_ = 0.0f;
  };

 private:
  // When the last step number was set; empty stands for the smallest date.
  static std::optional<std::chrono::system_clock::time_point> bootstrapLastTime_;
};

}  // namespace Vorn::Events

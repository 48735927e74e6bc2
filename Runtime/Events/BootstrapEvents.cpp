/*
 * Times start-up steps through one static time shared by all OnStep objects, so each duration
 * depends on the order of SetStepNumber calls.
 */
#include "Runtime/Events/BootstrapEvents.h"

#include "Platform/Time/Clock.h"

namespace Vorn::Events {

namespace {
// Seconds from 0001-01-01 to 1970-01-01, the distance of the smallest date from the clock's epoch.
constexpr double kSmallestDateToEpochSeconds = 62135596800.0;
}  // namespace

std::optional<std::chrono::system_clock::time_point> BootstrapEvents::bootstrapLastTime_;

void BootstrapEvents::OnStep::SetStepNumber(int stepNumber) {
  stepNumber_ = stepNumber;
  const auto now = Platform::Clock::Now();
  if (stepNumber == 0) {
    duration_ = 0.0f;
  } else {
    const double nowSeconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    const double lastSeconds = bootstrapLastTime_
                                   ? std::chrono::duration<double>(bootstrapLastTime_->time_since_epoch()).count()
                                   : -kSmallestDateToEpochSeconds;
    // Subtracted as doubles, since a float cannot hold epoch seconds finely enough: 1000.0 then
    // 1002.5 gives 2.5.
    duration_ = static_cast<float>(nowSeconds - lastSeconds);
  }
  // Step 0 stores its time too, so the next step counts from it.
  bootstrapLastTime_ = now;
}

}  // namespace Vorn::Events

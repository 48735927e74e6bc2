#pragma once
// A shown ad's wait for its close. An SDK whose close never comes would hold the flow that waits for
// the answer for good, so after a time-out of real time the ad counts as closed, once; a close that
// comes after that is told apart and changes nothing.

#include <functional>
#include <memory>

#include "Runtime/Utils/DelayTask.h"

namespace Vorn::SDK::Ad {

class CloseWait {
 public:
  explicit CloseWait(double timeoutSeconds);
  CloseWait(const CloseWait&) = delete;
  CloseWait& operator=(const CloseWait&) = delete;

  /// Starts waiting for the close of an ad just shown; `onTimedOut` runs once if Stop is not called
  /// within the time-out (unscaled time, so a paused game still gets past it).
  void Start(std::function<void()> onTimedOut);
  /// The close (or a display failure) came. False when nothing was waited for: the ad had already
  /// timed out, or none was shown.
  bool Stop();
  /// True from Start until Stop or the time-out.
  bool IsWaiting() const { return waiting; }
  double TimeoutSeconds() const { return seconds; }

 private:
  double seconds;
  bool waiting = false;
  int shown = 0;  // which Start the running timer belongs to
  Utils::DelayTask timer;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace Vorn::SDK::Ad

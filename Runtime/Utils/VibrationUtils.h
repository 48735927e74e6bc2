#pragma once
// The game's vibration: each kind maps onto one of the device's haptic pulses, nothing happens while
// the settings switch is off, and a throttled form serves effects that ask every frame.

#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Utils {

class VibrationUtils {
 public:
  enum class VibrationType { Light = 0, Medium = 1, Success = 2, Fail = 3, Click = 4, Hard = 5, MenuButton = 6 };

  /// One pulse of `type` (MenuButton gives none), while vibration is on.
  static void Vibrate(VibrationType type);

  /// At most one pulse per `tickDuration` seconds of scaled game time, shared by every caller and
  /// type: a call during the cool-down is dropped, not queued.
  static void VibrateSeries(VibrationType type, float tickDuration = 0.3f);

  /// Back to the state at start: ready, no cool-down timer (test teardown).
  static void Reset();

 private:
  static bool isNextVibrateReady;
  static DelayTask delayTask;
};

}  // namespace Vorn::Utils

#pragma once
// Makes the game's timers. Each timer has started by the time it is returned.

#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Utils {

class TimerUtils {
 public:
  /// Completes at the first check of `stage` at which `kind` time has advanced by `delayTime`
  /// seconds since this call (never during the call itself).
  static DelayTask Delay(float delayTime, FrameStage stage = FrameStage::FrameUpdate,
                         TimeKind kind = TimeKind::ScaledTime);
  /// Completes at the run of `stage` in the next frame; `kind` is kept but not used by the wait.
  static DelayTask NextFrame(FrameStage stage = FrameStage::FrameUpdate, TimeKind kind = TimeKind::ScaledTime);
};

}  // namespace Vorn::Utils

/*
 * Wraps the DelayTask constructor in two calls, passing zero as the delay for a next-frame wait.
 */
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Utils {

DelayTask TimerUtils::Delay(float delayTime, FrameStage stage, TimeKind kind) {
  return DelayTask(DelayTask::Kind::Delay, delayTime, stage, kind);
}

DelayTask TimerUtils::NextFrame(FrameStage stage, TimeKind kind) {
  return DelayTask(DelayTask::Kind::NextFrame, 0, stage, kind);
}

}  // namespace Vorn::Utils

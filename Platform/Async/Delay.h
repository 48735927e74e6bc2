#pragma once
// Waits checked at a stage of the frame loop: a delay in scaled, unscaled or real (monotonic) time,
// the next frame, the next run of a stage, and a condition. Each returns a Task that ends at a check
// of the stage, never inside the call that started it, and is cancelled at once when its token is.

#include <functional>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Loop/Player.h"

namespace Platform::Async {

/// The clock a delay counts.
enum class TimeSource {
  Scaled,    // game time: frame deltas times the time scale
  Unscaled,  // frame deltas without the time scale
  Real,      // the monotonic clock; runs on at a time scale of 0
};

/// Completes at the first check of `stage`, in a later frame than this call, at which `source` has
/// advanced by `seconds` since the call.
Task<> Delay(double seconds, LoopStage stage = LoopStage::FrameStep, TimeSource source = TimeSource::Scaled,
             CancellationToken token = {});

/// Completes at the first run of `stage` in a later frame than this call.
Task<> NextFrame(LoopStage stage = LoopStage::FrameStep, CancellationToken token = {});

/// Completes at the next run of `stage`, which may still be in this frame.
Task<> Yield(LoopStage stage = LoopStage::FrameStep, CancellationToken token = {});

/// Completes at the first run of `stage` at which `condition` holds; faults if it throws.
Task<> WaitUntil(std::function<bool()> condition, LoopStage stage = LoopStage::FrameStep, CancellationToken token = {});

}  // namespace Platform::Async

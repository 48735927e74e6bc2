#pragma once
// Runs small per-frame checks at a stage of the frame loop: one player hook per stage serves every
// wait, so a thousand timers cost one hook. Main thread only.

#include <functional>

#include "Platform/Loop/Player.h"

namespace Platform::Async::FrameScheduler {

/// Calls `tick` at every run of `stage`, from the stage's next run on, until it returns true. A tick
/// that throws is written as an error line and dropped. Ticks added while a stage runs wait for its
/// next run. Player::Reset drops (and releases) every tick.
void Add(LoopStage stage, std::function<bool()> tick);

/// Number of ticks waiting at `stage`.
int Count(LoopStage stage);

}  // namespace Platform::Async::FrameScheduler

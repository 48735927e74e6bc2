#pragma once
// The stage of the frame loop at which a wait is checked. The game waits in FrameUpdate everywhere.

namespace Vorn::Utils {

enum class FrameStage {
  FrameUpdate,  // where per-frame game code runs (the default)
  PhysicsStep,  // each physics step
  LateFrameStep,
  EndOfFrame,
};

}  // namespace Vorn::Utils

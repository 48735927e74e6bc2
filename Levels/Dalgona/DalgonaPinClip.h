#pragma once
// The timing pin's animator, shared by the dalgona and beyblade scenes. The pin stands in "Stand" while
// the float "Speed" is 0; when it turns 1 the pin enters "Sweep" from the start of its bar, so every sweep
// (the first and each one after a stop) opens outside the good zone. The sweep reports "a tap fails" at
// its start and on leaving the zone, "a tap succeeds" on entering it, so a tap must be timed; standing
// reports "a tap fails" as well.

#include <memory>

#include "Platform/Animation/AnimatorController.h"
#include "Runtime/Game/Levels/Common/DataField.h"

namespace Vorn::Game::Levels::DalgonaChallange {

/// The pin's timing as a data file gives it: {"sweepSeconds", "goodFrom", "goodTo"}.
struct PinTiming {
  float sweepSeconds = 1;
  float goodFrom = 0.3f;
  float goodTo = 0.7f;
};

/// Reads and checks a pin's timing (a sweep of 0.1 to 60 s, 0 < goodFrom < goodTo < 1).
PinTiming ReadPinTiming(const Common::DataField& pin);

/// One sweep lasts `sweepSeconds` and loops; the good zone runs from `goodFrom` to `goodTo` (fractions of
/// the sweep, 0 < goodFrom < goodTo < 1). `sweepsAtStart` sets the starting "Speed".
std::shared_ptr<const Platform::AnimatorController> PinSweepController(float sweepSeconds, float goodFrom, float goodTo,
                                                                       bool sweepsAtStart);

}  // namespace Vorn::Game::Levels::DalgonaChallange

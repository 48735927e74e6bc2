#pragma once
// The clock a wait counts.

namespace Vorn::Utils {

enum class TimeKind {
  ScaledTime = 0,    // game time, scaled by the time scale (the default)
  UnscaledTime = 1,  // frame time without the time scale
  RealTime = 2,      // wall-clock time; runs on at a time scale of 0
};

}  // namespace Vorn::Utils

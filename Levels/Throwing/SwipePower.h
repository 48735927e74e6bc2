#pragma once
// The throwing levels' swipe-to-power rule: how far the pointer moved up between press and release
// sets the throw's power. Past 400 px only a fifth of the excess counts, and the power is clamped
// to the level's range, so a short or downward swipe throws at the lowest power.

namespace Vorn::Game::Levels::Throwing {

struct SwipePower {
  static constexpr float kSoftLimit = 400.0f;   // pixels counted in full
  static constexpr float kExcessShare = 0.2f;   // share of the pixels past kSoftLimit that count
  static constexpr float kSideLimit = 6.0f;     // largest sideways push (rock bowling)

  /// The reduced excess of a swipe of `raw` pixels (0 when raw is not past kSoftLimit).
  static float ReducedExcess(float raw);
  /// The pixels that count of a swipe of `raw` pixels.
  static float Counted(float raw);
  /// clamp(mult x counted pixels, min, max).
  static float Power(float raw, float mult, float min, float max);
  /// clamp(mult x sideways pixels, -kSideLimit, kSideLimit).
  static float Side(float rawX, float mult);
};

}  // namespace Vorn::Game::Levels::Throwing

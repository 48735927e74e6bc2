#pragma once
// Frame timing as the game reads it: scaled and unscaled delta, fixed step, time scale, frame count,
// target frame rate. The player advances it; game code only reads it (and sets the scale and target).

namespace Platform {

class Time {
 public:
  /// Scaled seconds of the current frame (or of the current fixed step while fixed updates run).
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  /// Scaled seconds since start-up.
  static double time();
  static double unscaledTime();
  /// Seconds of the monotonic clock since start-up (keeps running at a time scale of 0).
  static double realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static long frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  /// True while fixed updates are being run.
  static bool inFixedTimeStep();

 private:
  friend class Player;
  friend class TimeState;
};

}  // namespace Platform

#pragma once
// The values behind Platform::Time, written by the player only.

namespace Platform {

class TimeState {
 public:
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  double time = 0;
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  float timeScale = 1;
  long frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedTimeStep = false;

  static TimeState& Get();
  static void Reset();
};

}  // namespace Platform

#pragma once
// Haptic pulses. Headless, a stand-in records each pulse with the time it was asked for.

#include <vector>

namespace Platform {

enum class HapticType { Light, Medium, Heavy, Success, Failure };

class Haptics {
 public:
  struct Pulse {
    HapticType type;
    double realtime;  // Time::realtimeSinceStartup() when played
  };

  static void Play(HapticType type);
  static const std::vector<Pulse>& Played();
  static void Clear();
};

}  // namespace Platform

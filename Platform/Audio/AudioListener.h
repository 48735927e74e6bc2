#pragma once
// The ear of the scene, usually on the main camera. Its master volume and pause apply to every
// source: while paused, no source advances its playback time.

#include "Platform/Scene/Component.h"

namespace Platform {

class AudioListener : public Component {
 public:
  static float volume();
  /// Clamped to [0, 1].
  static void SetVolume(float value);
  static bool pause();
  static void SetPause(bool value);
  /// Back to volume 1, not paused (test teardown).
  static void ResetState();
};

}  // namespace Platform

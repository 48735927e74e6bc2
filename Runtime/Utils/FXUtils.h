#pragma once
// Particle helpers: play or stop a set of particle systems (an array or a list), restart one.

#include <span>

#include "Platform/Render/ParticleSystem.h"

namespace Vorn::Utils {

class FXUtils {
 public:
  /// Plays each system; empty entries are skipped.
  static void PlayMultiple(std::span<Platform::ParticleSystem* const> particles);
  /// Stops each system; empty entries are skipped.
  static void StopMultiple(std::span<Platform::ParticleSystem* const> particles);
  /// Stops it, then plays it.
  static void RestartParticle(Platform::ParticleSystem* particleSystem);
};

}  // namespace Vorn::Utils

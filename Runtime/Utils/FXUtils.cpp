/*
 * Passes play and stop calls on to particle systems, skipping null pointers.
 */
#include "Runtime/Utils/FXUtils.h"

namespace Vorn::Utils {

void FXUtils::PlayMultiple(std::span<Platform::ParticleSystem* const> particles) {
  for (Platform::ParticleSystem* p : particles) {
    if (p) p->Play();
  }
}

void FXUtils::StopMultiple(std::span<Platform::ParticleSystem* const> particles) {
  for (Platform::ParticleSystem* p : particles) {
    if (p) p->Stop();
  }
}

void FXUtils::RestartParticle(Platform::ParticleSystem* particleSystem) {
  if (!particleSystem) return;
  // Stop comes first so that Play starts from a stopped system even when it was still playing.
  particleSystem->Stop();
  particleSystem->Play();
}

}  // namespace Vorn::Utils

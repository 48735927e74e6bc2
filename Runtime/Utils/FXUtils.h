#pragma once
// Particle helpers: play or stop a set of particle systems, restart one. Written over any particle
// system type with Play() and Stop(), so they serve whichever effect component the scenes use.

#include <span>

namespace Vorn::Utils {

template <class P>
concept ParticleSystemLike = requires(P& p) {
  p.Play();
  p.Stop();
};

class FXUtils {
 public:
  template <ParticleSystemLike P>
  static void PlayMultiple(std::span<P* const> particles) {
    for (P* p : particles) {
      if (p) p->Play();
    }
  }

  template <ParticleSystemLike P>
  static void StopMultiple(std::span<P* const> particles) {
    for (P* p : particles) {
      if (p) p->Stop();
    }
  }

  /// Stops it, then plays it.
  template <ParticleSystemLike P>
  static void RestartParticle(P* particleSystem) {
    if (!particleSystem) return;
    particleSystem->Stop();
    particleSystem->Play();
  }
};

}  // namespace Vorn::Utils

#pragma once
// The global random source (seedable) and the source of fresh generators made on use.

#include <cstdint>
#include <random>

namespace Platform {

class Random {
 public:
  using Generator = std::mt19937;

  /// Seeds the global generator and the source of fresh generators.
  static void Seed(uint32_t seed);
  /// Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  /// Float in [min, max].
  static float Range(float min, float max);
  /// Float in [0, 1].
  static float value();
  /// The global generator itself.
  static Generator& Global();
  /// A new generator seeded from the seedable source, as code that makes "a fresh generator per call".
  static Generator Fresh();
};

}  // namespace Platform

/*
 * Keeps two generators in one lazily built static: one serves the draws, the other just seeds
 * fresh generators, so calling Fresh does not shift the global sequence.
 */
#include "Platform/Random/Random.h"

namespace Platform {
namespace {

struct State {
  Random::Generator global{12345u};
  Random::Generator seeds{67890u};
};

State& S() {
  static State s;
  return s;
}

}  // namespace

void Random::Seed(uint32_t seed) {
  S().global.seed(seed);
  // The XOR gives the two generators different seeds, so their sequences do not match.
  S().seeds.seed(seed ^ 0x9e3779b9u);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends: Range(0, 3) draws 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(S().global);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  std::uniform_real_distribution<float> d(min, max);
  return d(S().global);
}

float Random::value() { return Range(0.0f, 1.0f); }

Random::Generator& Random::Global() { return S().global; }

Random::Generator Random::Fresh() { return Generator(static_cast<uint32_t>(S().seeds())); }

}  // namespace Platform

/*
 * Answers each query with the same fixed pair and keeps no state, so call order does not matter.
 */
#include "Runtime/SDK/Amplitute/TemporaryAmplituteFpsCounter.h"

#include <limits>

namespace Vorn::SDK::Amplitute {

std::pair<float, float> TemporaryAmplituteFpsCounter::GetFpsValues() {
  return {30.0F, std::numeric_limits<float>::max()};
}

void TemporaryAmplituteFpsCounter::StartFpsRecording() {}

void TemporaryAmplituteFpsCounter::Tick() {}

}  // namespace Vorn::SDK::Amplitute

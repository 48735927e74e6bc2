#pragma once
// Counter arithmetic that never wraps: a saved balance or level index at the int limit stays there
// instead of turning into a large number of the other sign.

#include <algorithm>
#include <limits>

namespace Vorn::Utils {

/// a + b, held to the range of int.
constexpr int SaturatingAdd(long long a, long long b) {
  constexpr long long lowest = std::numeric_limits<int>::min();
  constexpr long long highest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(a + b, lowest, highest));
}

/// a × b, held to the range of int.
constexpr int SaturatingMultiply(long long a, long long b) {
  constexpr long long lowest = std::numeric_limits<int>::min();
  constexpr long long highest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(a * b, lowest, highest));
}

}  // namespace Vorn::Utils

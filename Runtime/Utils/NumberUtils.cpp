#include "Runtime/Utils/NumberUtils.h"

#include <cstdint>

namespace Vorn::Utils {

std::string NumberUtils::FormatWithSperator(int number, const std::string&) {
  // 64-bit, so that the smallest int has an absolute value too.
  const std::int64_t wide = number;
  const std::string digits = std::to_string(wide < 0 ? -wide : wide);
  std::string out = wide < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return out;
}

}  // namespace Vorn::Utils

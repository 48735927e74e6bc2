#pragma once
// Thousands grouping of whole numbers for amounts shown to the player.

#include <string>

namespace Vorn::Utils {

class NumberUtils {
 public:
  NumberUtils() = delete;

  /// Digits grouped in threes from the right with "." between groups and a leading "-" when negative
  /// (1234567 gives "1.234.567"). The group mark is always "."; `seperator` does not change the result.
  static std::string FormatWithSperator(int number, const std::string& seperator = " ");
};

}  // namespace Vorn::Utils

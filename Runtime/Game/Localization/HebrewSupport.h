#pragma once
// Display fix of Hebrew texts: each run between rich-text tags is put into right-to-left display
// order by the bidirectional algorithm (numbers and Latin words keep their direction); the tags stay
// in place.

#include <string>

namespace Vorn::Game::Localization {

class HebrewSupport {
 public:
  HebrewSupport() = delete;
  /// `str` (typing order) in display order.
  static std::string Fix(const std::string& str);
};

}  // namespace Vorn::Game::Localization

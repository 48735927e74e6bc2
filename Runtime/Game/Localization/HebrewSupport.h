#pragma once
// Display fix of Hebrew texts: each line is put into right-to-left display order as a whole by the
// bidirectional algorithm (numbers and Latin words keep their direction); each rich-text tag stays
// around its own word.

#include <string>

namespace Vorn::Game::Localization {

class HebrewSupport {
 public:
  HebrewSupport() = delete;
  /// `str` (typing order) in display order.
  static std::string Fix(const std::string& str);
};

}  // namespace Vorn::Game::Localization

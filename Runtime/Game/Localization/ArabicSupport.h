#pragma once
// Display fix of Arabic texts: each line is shaped into joined letter forms and put into right-to-left
// display order as a whole; each rich-text tag stays around its own word.

#include <string>

namespace Vorn::Game::Localization {

class ArabicSupport {
 public:
  ArabicSupport() = delete;
  /// `str` (typing order) in display order with shaped letters.
  static std::string Fix(const std::string& str);
};

}  // namespace Vorn::Game::Localization

/*
 * Shares FixRightToLeftRuns with the Arabic fix, but passes false to DisplayOrder because Hebrew
 * letters need no joining.
 */
#include "Runtime/Game/Localization/HebrewSupport.h"

#include "Platform/Text/RightToLeft.h"
#include "Runtime/Game/Localization/RightToLeftRuns.h"

namespace Vorn::Game::Localization {

std::string HebrewSupport::Fix(const std::string& str) {
  return FixRightToLeftRuns(str, [](const std::string& line) { return Platform::Text::DisplayOrder(line, false); });
}

}  // namespace Vorn::Game::Localization

/*
 * Leaves line and tag handling to FixRightToLeftRuns and passes true to DisplayOrder, which asks
 * for joined letter forms as well.
 */
#include "Runtime/Game/Localization/ArabicSupport.h"

#include "Platform/Text/RightToLeft.h"
#include "Runtime/Game/Localization/RightToLeftRuns.h"

namespace Vorn::Game::Localization {

std::string ArabicSupport::Fix(const std::string& str) {
  return FixRightToLeftRuns(str, [](const std::string& line) { return Platform::Text::DisplayOrder(line, true); });
}

}  // namespace Vorn::Game::Localization

#include "Runtime/Game/Localization/HebrewSupport.h"

#include "Platform/Text/RightToLeft.h"
#include "Runtime/Game/Localization/RightToLeftRuns.h"

namespace Vorn::Game::Localization {

std::string HebrewSupport::Fix(const std::string& str) {
  return FixRightToLeftRuns(str, &Platform::Text::ReorderRightToLeftLine);
}

}  // namespace Vorn::Game::Localization

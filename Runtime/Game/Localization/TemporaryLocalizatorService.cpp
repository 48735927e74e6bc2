/*
 * Answers each call with a fixed value and keeps no state.
 */
#include "Runtime/Game/Localization/TemporaryLocalizatorService.h"

#include <utility>

namespace Vorn::Game::Localization {

void TemporaryLocalizatorService::Initialize(std::function<void(bool)> loadCallback) {
  // Calling an empty std::function would throw, so a missing callback is skipped.
  if (loadCallback) loadCallback(true);
}

int TemporaryLocalizatorService::GetSystemLanguageIndex() { return 0; }

int TemporaryLocalizatorService::GetKeyByValue(const std::string&) { return -1; }

std::string TemporaryLocalizatorService::Localize(int) { return {}; }

}  // namespace Vorn::Game::Localization

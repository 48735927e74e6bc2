#pragma once
// Temporary language service: answers its start at once and is replaced by the real service.

#include <functional>
#include <string>

#include "Runtime/Game/Localization/ILocalizatorService.h"

namespace Vorn::Game::Localization {

class TemporaryLocalizatorService : public ILocalizatorService {
 public:
  /// Calls `loadCallback` with true at once; no table is loaded.
  void Initialize(std::function<void(bool)> loadCallback) override;
  /// 0 (English).
  int GetSystemLanguageIndex() override;
  /// -1: there is no table.
  int GetKeyByValue(const std::string& value) override;

  /// Empty text for every id.
  static std::string Localize(int id);
};

}  // namespace Vorn::Game::Localization

#pragma once
// The language service: loads the table of the current language and answers reverse look-ups.

#include <functional>
#include <string>

namespace Vorn::Game::Localization {

class ILocalizatorService {
 public:
  virtual ~ILocalizatorService() = default;
  /// Starts the load of the current language; `loadCallback` is answered once, true when the table loaded.
  virtual void Initialize(std::function<void(bool)> loadCallback) = 0;
  /// The language index of the device's interface language (0 when it is not one of ours).
  virtual int GetSystemLanguageIndex() = 0;
  /// The id of the first text equal to `value`, or -1.
  virtual int GetKeyByValue(const std::string& value) = 0;
};

}  // namespace Vorn::Game::Localization

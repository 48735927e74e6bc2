#pragma once
// What the developer panel's controls do: each writes one field of the saved game state.

#include <string>

namespace Vorn::Game::Component::Cheat {

class ICheatService {
 public:
  virtual ~ICheatService() = default;
  virtual void OnShowSuccessBtnClicked() = 0;
  /// `value` is the position chosen in the language list, which holds the languages by index.
  virtual void OnLanguageChange(int value) = 0;
  virtual void OnAdChange(bool state) = 0;
  /// `value` is the level field's text: the level number counted from 1.
  virtual void OnLevelInputFieldChange(const std::string& value) = 0;
};

}  // namespace Vorn::Game::Component::Cheat

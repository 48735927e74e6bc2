#pragma once
// The developer panel's actions on the saved game state. Nothing is reloaded or reported: a new
// language is loaded at the next start, a new level at the next level load.

#include <optional>
#include <string>

#include "DevPanel/Component/Cheat/ICheatService.h"

namespace Vorn::Game::Component::Cheat {

class CheatView;

class CheatService : public ICheatService {
 public:
  /// The highest CurrentLevel the panel sets: the season arithmetic (CurrentSeason * 10 + 9, and
  /// CurrentLevel + 1 for the level shown) stays inside an int up to it.
  static constexpr int kLastLevel = 2147483639;
  /// The language indexes the game knows (English 0 to Azerice 27).
  static constexpr int kLanguageCount = 28;

  explicit CheatService(CheatView* view) : cheatView(view) {}

  /// Logs "success"; nothing else.
  void OnShowSuccessBtnClicked() override;
  /// Stores `value` as the saved language; an index outside 0..27 is logged and refused.
  void OnLanguageChange(int value) override;
  /// Switches ads on or off for this run and, once saved, for later runs.
  void OnAdChange(bool state) override;
  /// A text of ASCII digits only reading n from 1 to kLastLevel + 1 sets CurrentLevel to n - 1;
  /// any other text (empty, signed, spaced, exponent, too big) leaves it as it is.
  void OnLevelInputFieldChange(const std::string& value) override;

  /// The level number the field text asks for, counted from 1, when it is one the panel accepts.
  static std::optional<int> ParseLevelNumber(const std::string& text);

 private:
  CheatView* cheatView;  // kept for the scene's use; the actions need nothing of it
};

}  // namespace Vorn::Game::Component::Cheat

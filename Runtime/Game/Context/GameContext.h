#pragma once
// The screens and popups the player can be in; also the ids of the popups.
#include <cstdint>
#include <string>

namespace Vorn::Context {

enum class GameContext : std::int32_t {
  None = 0,
  MainMenu = 1,
  SettingsPanel = 2,
  ShopPanel = 3,
  SkinPanel = 4,
  Inlevel = 5,
  LoadingGame = 6,
  Transition = 7,
  Success = 8,
  Fail = 9,
  Cauldron = 10,
  HiddenTemple = 11,
  Race = 12,
  RaceStart = 13,
  PlayEntry = 14,
  IAPGoldPopup = 15,
  IAPGoldLitePopup = 16,
  IAPEnergyPopup = 17,
  IAPEnergyLitePopup = 18,
  IAPTicketPopup = 19,
  FirstEntryPopup = 20,
  EndOLeaguePopup = 21,
};

/// The value and its enumerator's name ("1 MainMenu"), for bus traces.
std::string TraceText(GameContext context);

}  // namespace Vorn::Context

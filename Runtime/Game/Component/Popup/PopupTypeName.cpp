#include "Runtime/Game/Component/Popup/PopupTypeName.h"

namespace Vorn::Game::Component::Popup {

std::string PopupTypeName(Context::GameContext popupType) {
  using Context::GameContext;
  switch (popupType) {
    case GameContext::None: return "None";
    case GameContext::MainMenu: return "MainMenu";
    case GameContext::SettingsPanel: return "SettingsPanel";
    case GameContext::ShopPanel: return "ShopPanel";
    case GameContext::SkinPanel: return "SkinPanel";
    case GameContext::Inlevel: return "Inlevel";
    case GameContext::LoadingGame: return "LoadingGame";
    case GameContext::Transition: return "Transition";
    case GameContext::Success: return "Success";
    case GameContext::Fail: return "Fail";
    case GameContext::Cauldron: return "Cauldron";
    case GameContext::HiddenTemple: return "HiddenTemple";
    case GameContext::Race: return "Race";
    case GameContext::RaceStart: return "RaceStart";
    case GameContext::PlayEntry: return "PlayEntry";
    case GameContext::IAPGoldPopup: return "IAPGoldPopup";
    case GameContext::IAPGoldLitePopup: return "IAPGoldLitePopup";
    case GameContext::IAPEnergyPopup: return "IAPEnergyPopup";
    case GameContext::IAPEnergyLitePopup: return "IAPEnergyLitePopup";
    case GameContext::IAPTicketPopup: return "IAPTicketPopup";
    case GameContext::FirstEntryPopup: return "FirstEntryPopup";
    case GameContext::EndOLeaguePopup: return "EndOLeaguePopup";
  }
  return std::to_string(static_cast<int>(popupType));  // a value outside the enumeration prints as its number
}

}  // namespace Vorn::Game::Component::Popup

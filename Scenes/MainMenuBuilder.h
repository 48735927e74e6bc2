#pragma once
// The game scene's main menu, its settings popup and the in-level no-ads strip.

#include "Platform/Scene/Scene.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Game/Component/RemoveBanner/RemoveBannerView.h"
#include "Runtime/Game/Component/Setting/SettingView.h"
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuView.h"

namespace Vorn::Scenes {

/// The menu along the top of `canvas`, with the balloon's area below it.
Game::UI::Menus::MainMenu::MainMenuView* BuildMainMenu(Platform::Scene& scene, Platform::UI::RectTransform* canvas);
/// The settings popup (SettingsPanel, popup level 0) under `popups`, the game scene's popup view.
Game::Component::Setting::SettingView* BuildSettingsPopup(Platform::Scene& scene, Platform::UI::RectTransform* popups);
/// The no-ads strip along the bottom of `canvas`.
Game::Component::RemoveBanner::RemoveBannerView* BuildRemoveBanner(Platform::Scene& scene,
                                                                  Platform::UI::RectTransform* canvas);

}  // namespace Vorn::Scenes

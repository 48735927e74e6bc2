/*
 * Publishes one show-popup event for each request, with the panel's context as its payload. It
 * keeps no state and touches no popup itself, so what appears depends on the event's subscribers.
 */
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuService.h"

#include "Runtime/Events/PopupEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::UI::Menus::MainMenu {

using Context::GameContext;
using Events::PopupEvents;
using Events::VornBus;

void MainMenuService::OpenStore() { VornBus::Publish(PopupEvents::SHOW_POPUP, GameContext::ShopPanel); }

void MainMenuService::OpenSkin() { VornBus::Publish(PopupEvents::SHOW_POPUP, GameContext::SkinPanel); }

void MainMenuService::OpenSetting() { VornBus::Publish(PopupEvents::SHOW_POPUP, GameContext::SettingsPanel); }

}  // namespace Vorn::Game::UI::Menus::MainMenu

#include "Runtime/Game/UI/Menus/MainMenu/MainMenuVisibility.h"

#include "Platform/Input/Input.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"

namespace Vorn::Game::UI::Menus::MainMenu {

using Events::LevelEvents;
using Events::VornBus;

namespace {

void Show(const Platform::Ref<Platform::SceneObject>& menu, bool shown) {
  if (menu && menu->activeSelf() != shown) menu->SetActive(shown);
}

}  // namespace

void MainMenuVisibility::OnCreated() {
  VornBus::Subscribe(this, &MainMenuVisibility::OnLevelLoad);
  VornBus::Subscribe(this, &MainMenuVisibility::OnLevelEnd);
}

void MainMenuVisibility::OnDestroyed() {
  VornBus::Unsubscribe(this, &MainMenuVisibility::OnLevelLoad);
  VornBus::Unsubscribe(this, &MainMenuVisibility::OnLevelEnd);
}

void MainMenuVisibility::FrameStep() {
  // Presses during the transition or on a popup are not touches of the level.
  if (!menu || !menu->activeSelf()) return;
  if (Context::VornContext::CurrentContextType() != Context::GameContext::Inlevel) return;
  if (Platform::Input::Pressed(0)) Show(menu, false);
}

void MainMenuVisibility::OnLevelLoad(const std::shared_ptr<LevelEvents::OnLevelLoad>&) { Show(menu, true); }

void MainMenuVisibility::OnLevelEnd(const std::shared_ptr<LevelEvents::OnLevelEnd>&) { Show(menu, false); }

}  // namespace Vorn::Game::UI::Menus::MainMenu

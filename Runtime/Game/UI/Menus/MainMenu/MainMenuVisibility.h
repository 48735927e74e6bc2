#pragma once
// Shows the main menu over each freshly loaded level, as its start screen, and takes it away at the
// player's first touch of that level, or when the level ends untouched, so that the menu never covers
// the play or a result screen. Taps on the shell's own buttons never reach the level and do not count.
// While a panel or popup is open over the menu (the settings), the menu steps back behind it and comes
// again when it closes.

#include <memory>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Game/Context/GameContext.h"

namespace Vorn::Game::UI::Menus::MainMenu {

class MainMenuVisibility : public Platform::Component {
 public:
  // Set by the scene builder: the menu's root object.
  Platform::Ref<Platform::SceneObject> menu;

  void OnCreated() override;
  /// A press that reaches the level while it is played hides the menu.
  void FrameStep() override;
  void OnDestroyed() override;

  void OnLevelLoad(const std::shared_ptr<Events::LevelEvents::OnLevelLoad>& message);
  void OnLevelEnd(const std::shared_ptr<Events::LevelEvents::OnLevelEnd>& message);
  void OnContextChange(Context::GameContext context);

 private:
  void Apply();

  bool untouched = true;  // from the start and each level load to the first touch of that level or its end
};

}  // namespace Vorn::Game::UI::Menus::MainMenu

/*
 * Combines two facts into the menu root's active state: whether the current level is still
 * untouched, and whether the top context is a root screen or the transition. Level messages and
 * the first press change the first fact, while the second is read afresh from the context. Each of
 * these events ends in Apply, the one place where the object is switched.
 */
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuVisibility.h"

#include "Platform/Input/Input.h"
#include "Runtime/Events/ContextEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"

namespace Vorn::Game::UI::Menus::MainMenu {

using Context::GameContext;
using Events::LevelEvents;
using Events::VornBus;

namespace {

// The root screens and the transition between them; every other context is a panel or popup on top.
bool UnderNoPopup(GameContext top) {
  return top == GameContext::LoadingGame || top == GameContext::MainMenu || top == GameContext::Inlevel ||
         top == GameContext::Transition;
}

}  // namespace

void MainMenuVisibility::OnCreated() {
  VornBus::Subscribe(this, &MainMenuVisibility::OnLevelLoad);
  VornBus::Subscribe(this, &MainMenuVisibility::OnLevelEnd);
  VornBus::Subscribe(Events::ContextEvents::ON_CONTEXT_CHANGE, this, &MainMenuVisibility::OnContextChange);
}

// Mirrors OnCreated entry by entry, since the bus holds subscriptions that point at this object.
void MainMenuVisibility::OnDestroyed() {
  VornBus::Unsubscribe(this, &MainMenuVisibility::OnLevelLoad);
  VornBus::Unsubscribe(this, &MainMenuVisibility::OnLevelEnd);
  VornBus::Unsubscribe(Events::ContextEvents::ON_CONTEXT_CHANGE, this, &MainMenuVisibility::OnContextChange);
}

void MainMenuVisibility::FrameStep() {
  // Presses during the transition or on a popup are not touches of the level.
  if (!untouched || Context::VornContext::CurrentContextType() != GameContext::Inlevel) return;
  if (Platform::Input::Pressed(0)) {
    // Once cleared, the early return above skips the input check until the next level load sets
    // the flag again.
    untouched = false;
    Apply();
  }
}

void MainMenuVisibility::OnLevelLoad(const std::shared_ptr<LevelEvents::OnLevelLoad>&) {
  untouched = true;
  Apply();
}

void MainMenuVisibility::OnLevelEnd(const std::shared_ptr<LevelEvents::OnLevelEnd>&) {
  untouched = false;
  Apply();
}

// The argument is ignored because Apply reads the current context itself.
void MainMenuVisibility::OnContextChange(GameContext) { Apply(); }

void MainMenuVisibility::Apply() {
  const bool shown = untouched && UnderNoPopup(Context::VornContext::CurrentContextType());
  // The menu is switched only when its state differs, so repeated events cause no extra
  // activation.
  if (menu && menu->activeSelf() != shown) menu->SetActive(shown);
}

}  // namespace Vorn::Game::UI::Menus::MainMenu

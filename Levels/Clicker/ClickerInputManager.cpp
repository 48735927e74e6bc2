/*
 * Turns a primary press into a click on the first banana in the list, passed on as its scene
 * object; the pointer's position is not looked at.
 */
#include "Levels/Clicker/ClickerInputManager.h"

#include <utility>

#include "Levels/Clicker/ClickerLog.h"
#include "Platform/Input/Input.h"

namespace Vorn::Game::Levels::Banana {

ClickerInputManager::ClickerInputManager(std::shared_ptr<IClickerManager> manager, Bananas bananaList)
    : clickerManager(std::move(manager)), bananas(std::move(bananaList)) {}

void ClickerInputManager::Tick() {
  if (!Platform::Input::Pressed(0)) return;
  ClickerLog("mouse down");
  SentRay();
}

void ClickerInputManager::SentRay() {
  // The result is not used, so this call only adds its log line.
  IsBanana();
  ClickerLog("banana clicked manager");
  // An empty list and an empty first slot both give null here.
  Banana* first = bananas.empty() ? nullptr : bananas.front().get();
  if (!first) {
    ClickerLog("there is no banana to click");
    return;
  }
  clickerManager->BananaClicked(first->sceneObject());
}

bool ClickerInputManager::IsBanana() {
  ClickerLog("is banana");
  return true;
}

}  // namespace Vorn::Game::Levels::Banana

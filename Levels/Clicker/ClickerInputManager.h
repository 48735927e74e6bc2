#pragma once
// The clicker level's input: every press of the primary pointer button, anywhere on the screen, is a
// click on the first banana.

#include <memory>

#include "Levels/Clicker/Bananas.h"
#include "Levels/Clicker/IClickerManager.h"
#include "Platform/DI/EntryPoints.h"

namespace Vorn::Game::Levels::Banana {

class ClickerInputManager : public Platform::DI::ITickEntry {
 public:
  ClickerInputManager(std::shared_ptr<IClickerManager> manager, Bananas bananas);

  /// On a press this frame: logs "mouse down", then the banana test and the click (SentRay).
  void Tick() override;
  /// The banana test, then a click on the first banana.
  void SentRay();
  /// The pointer released over the collider: nothing to do.
  void OnPointerUp() {}

 private:
  /// Logs "is banana"; every press counts as one.
  bool IsBanana();

  std::shared_ptr<IClickerManager> clickerManager;
  Bananas bananas;
};

}  // namespace Vorn::Game::Levels::Banana

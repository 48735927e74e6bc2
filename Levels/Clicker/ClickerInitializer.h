#pragma once
// Starts the clicker level: the banana map, a score of zero, then its start lines.

#include <memory>

#include "Levels/Clicker/IClickerManager.h"
#include "Levels/Clicker/IClickerUIManager.h"
#include "Platform/DI/EntryPoints.h"

namespace Vorn::Game::Levels::Banana {

class ClickerInitializer : public Platform::DI::IStartEntry {
 public:
  ClickerInitializer(std::shared_ptr<IClickerManager> manager, std::shared_ptr<IClickerUIManager> uiManager)
      : clickerManager(std::move(manager)), clickerUIManager(std::move(uiManager)) {}

  void Start() override;

 private:
  std::shared_ptr<IClickerManager> clickerManager;
  std::shared_ptr<IClickerUIManager> clickerUIManager;
};

}  // namespace Vorn::Game::Levels::Banana

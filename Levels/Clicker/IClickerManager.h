#pragma once
// What the clicker level's input manager and initializer ask of its manager.

#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Levels::Banana {

class IClickerManager {
 public:
  virtual ~IClickerManager() = default;
  /// Maps every banana's scene object to its Banana.
  virtual void SetDictonary() = 0;
  /// Counts a click on the banana sitting on `bananaObj`.
  virtual void BananaClicked(Platform::SceneObject* bananaObj) = 0;
};

}  // namespace Vorn::Game::Levels::Banana

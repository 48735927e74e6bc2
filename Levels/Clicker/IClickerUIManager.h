#pragma once
// What the clicker level's manager asks of its screen.

namespace Vorn::Game::Levels::Banana {

class IClickerUIManager {
 public:
  virtual ~IClickerUIManager() = default;
  virtual void SetScore(int score) = 0;
  virtual void ShowPlus() = 0;
};

}  // namespace Vorn::Game::Levels::Banana

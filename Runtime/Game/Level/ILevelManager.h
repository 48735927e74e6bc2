#pragma once
// The level loop as the game container's post-start drives it.

namespace Vorn::Game::Level {

class ILevelManager {
 public:
  virtual ~ILevelManager() = default;
  /// Position of the current level in the ordered level list.
  virtual int ModdedLevelIndex() const = 0;
  /// Sets the level order and asks for the first level load.
  virtual void Initialize() = 0;
  /// Subscribes to the level messages.
  virtual void SetSubscriptions() = 0;
};

}  // namespace Vorn::Game::Level

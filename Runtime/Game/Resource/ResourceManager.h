#pragma once
// The gold balance. Its setter is the only writer of the saved balance and announces every change.

namespace Vorn::Game::Resource {

class ResourceManager {
 public:
  ResourceManager() = delete;

  /// The saved balance.
  static int Gold();
  /// Stores the balance and publishes ResourceEvents::OnChange; a gain waits for its coins to fly.
  /// There is no lower bound: callers check prices first.
  static void SetGold(int value);
};

}  // namespace Vorn::Game::Resource

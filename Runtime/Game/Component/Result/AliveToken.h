#pragma once
// Guards callbacks that may arrive after their owner has ended (an ad answered late, a scene that
// finished unloading): a guarded callback does nothing once the token is ended.

#include <memory>
#include <utility>

namespace Vorn::Game::Component::Result {

class AliveToken {
 public:
  /// `callback`, called only while this token has not ended.
  template <class F>
  auto Guard(F callback) const {
    return [alive = std::weak_ptr<bool>(state), callback = std::move(callback)](auto&&... args) mutable {
      const auto held = alive.lock();
      if (held && *held) callback(std::forward<decltype(args)>(args)...);
    };
  }

  void End() { *state = false; }

 private:
  std::shared_ptr<bool> state = std::make_shared<bool>(true);
};

}  // namespace Vorn::Game::Component::Result

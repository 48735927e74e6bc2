#pragma once
// What a pooled object does when the pool hands it out, and when it goes back.

#include <functional>

namespace Platform {
class Transform;
}

namespace Vorn::Game::Levels::ZQ::Basketball::Pool {

class IPooledObject {
 public:
  virtual ~IPooledObject() = default;
  /// Called each time the pool hands the object out; `pooledParent` is the holder it lives under.
  virtual void OnObjectSpawn(Platform::Transform* pooledParent, std::function<void()> onSpawned,
                             std::function<void()> onDestroy) = 0;
  /// Puts the object back in the pool.
  virtual void OnObjectDestroy() = 0;
};

}  // namespace Vorn::Game::Levels::ZQ::Basketball::Pool

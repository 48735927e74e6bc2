#pragma once
// One pool's description: its tag, how to make one copy of its object, how many copies, and whether
// its holder is a UI element.

#include <functional>
#include <string>

namespace Platform {
class SceneObject;
class Scene;
class Transform;
}  // namespace Platform

namespace Vorn::Game::Levels::ZQ::Basketball::Pool {

struct ZQ_PoolData {
  /// Makes one copy of the pooled object in `scene` under `parent`.
  using Template = std::function<Platform::SceneObject*(Platform::Scene& scene, Platform::Transform* parent)>;

  std::string tag;
  Template objectToPool;
  int size = 0;
  bool inCanvas = false;
};

/// An entry of the pool system's list.
struct Pool {
  ZQ_PoolData myObject;
};

}  // namespace Vorn::Game::Levels::ZQ::Basketball::Pool

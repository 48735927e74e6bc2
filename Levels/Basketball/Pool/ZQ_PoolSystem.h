#pragma once
// Object pools by tag: at start each pool makes its copies, inactive, under a holder object of its
// own; SpawnFromPool hands out the copy at the head of the tag's queue and puts it back at the tail,
// so copies are reused in a ring.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Levels/Basketball/Pool/NetCloth.h"
#include "Levels/Basketball/Pool/ZQ_PoolData.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::ZQ::Basketball::Pool {

class ZQ_PoolSystem : public Platform::Component {
 public:
  /// The pools hold balls: their sphere colliders are handed to the net's cloth.
  bool BasketBall = false;
  Platform::Ref<NetCloth> basketNet;
  std::vector<Pool> pools;
  std::map<std::string, std::deque<Platform::Ref<Platform::SceneObject>>> poolDictionary;
  std::vector<Platform::Ref<Platform::SceneObject>> pooledParents;

  /// The object at the head of `tag`'s queue, placed and activated; nullptr for a tag with no pool.
  /// With a parent the position and rotation are local to it, otherwise world.
  Platform::SceneObject* SpawnFromPool(const std::string& tag, const glm::vec3& position, const glm::quat& rotation,
                                      Platform::Transform* parent, std::function<void()> onSpawned = {},
                                      std::function<void()> onDestroy = {});

  void Start() override;
};

}  // namespace Vorn::Game::Levels::ZQ::Basketball::Pool

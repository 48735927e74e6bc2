#pragma once
// Pools of resource icons by kind, made once and reused in turn, whether or not an icon still flies.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Game/Resource/ResourceType.h"
#include "Runtime/Game/ResourceSender/ResourceSendItem.h"

namespace Vorn::Game::ResourceSender {

class ResourcePooling : public Platform::Component {
 public:
  /// Makes one copy of the icon under `parent`.
  using Template = std::function<Platform::UI::RectTransform*(Platform::Transform* parent)>;

  struct Pool {
    Resource::ResourceType resourceType{};
    Platform::Ref<Platform::Transform> target;  // the counter the icons fly to
    Template make;
    int size = 0;
  };

  Platform::Ref<Platform::Transform> parentTra;
  std::vector<Pool> pools;
  std::map<Resource::ResourceType, std::deque<std::shared_ptr<ResourceSendItem>>> poolDictionary;

  void Start() override { BuildPools(); }

  /// Takes the icon at the head of the kind's queue, activates and places it (screen point) and puts
  /// it back at the tail. Nothing, with a warning, for a kind without a pool.
  ResourceSendItem* SpawnFromPool(Resource::ResourceType resourceType, const glm::vec3& position,
                                  const glm::quat& rotation);

 private:
  void BuildPools();
  bool built = false;
};

}  // namespace Vorn::Game::ResourceSender

#pragma once
// Pools of burst effects by tag, made once when the component starts and reused in turn.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/RectTransform.h"

namespace Vorn::Game::ResourceSender {

class EffectPooling : public Platform::Component {
 public:
  /// Makes one copy of the effect under `parent`.
  using Template = std::function<Platform::UI::RectTransform*(Platform::Transform* parent)>;

  struct Pool {
    std::string tag;
    Template make;
    int size = 0;
  };

  Platform::Ref<Platform::Transform> parentTra;
  std::vector<Pool> pools;
  std::map<std::string, std::deque<Platform::Ref<Platform::UI::RectTransform>>> poolDictionary;

  void Start() override { BuildPools(); }

  /// Takes the effect at the head of the tag's queue, activates and places it (screen point) and puts
  /// it back at the tail. Nothing, with a warning, for an unknown tag.
  Platform::UI::RectTransform* SpawnFromPool(const std::string& tag, const glm::vec3& position,
                                             const glm::quat& rotation);

 private:
  void BuildPools();
  bool built = false;
};

}  // namespace Vorn::Game::ResourceSender

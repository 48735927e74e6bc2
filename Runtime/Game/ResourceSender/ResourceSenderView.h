#pragma once
// The coin-flight view: the icon and effect pools and how many icons one flight may use.

#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "Platform/Scene/Ref.h"
#include "Runtime/Game/RegisterModule.h"
#include "Runtime/Game/Resource/ResourceType.h"
#include "Runtime/Game/ResourceSender/EffectPooling.h"
#include "Runtime/Game/ResourceSender/ResourcePooling.h"

namespace Vorn::Game::ResourceSender {

class ResourceSenderView : public RegisterModule {
 public:
  Platform::Ref<ResourcePooling> resourcePooling;
  Platform::Ref<EffectPooling> effectPooling;
  int sendSize = 0;  // the most icons one flight uses

  /// Adds the view, ResourceSenderService (transient) and ResourceSenderPresenter (singleton).
  void Register(Platform::DI::ScopeBuilder& builder) override;

  /// Flies `amount` of `resourceType` from `startPosition` in at most sendSize icons whose shares add
  /// up to the amount. A share that finds no icon to carry it lands at once.
  void ShowIt(Resource::ResourceType resourceType, int amount, const glm::vec3& startPosition, bool isOtherSend,
              const ResourceSendItem::Callback& onComplete, std::optional<glm::vec3> otherTargetPos, float scale,
              std::optional<glm::vec2> durationRange);

 private:
  static void LandAtOnce(Resource::ResourceType resourceType, int amount, bool isOtherSend,
                         const ResourceSendItem::Callback& onComplete);
};

}  // namespace Vorn::Game::ResourceSender

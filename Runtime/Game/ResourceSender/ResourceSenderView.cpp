/*
 * Splits an amount into icon flights and starts them one after another. ShowIt settles the number
 * of icons and the share of each, then takes the icons from the pool. LandAtOnce stands in
 * wherever no icon can fly, so the amount still arrives. The presenter is built with a reference
 * to this view, which therefore has to outlive it.
 */
#include "Runtime/Game/ResourceSender/ResourceSenderView.h"

#include <memory>

#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/ResourceSender/ResourceSenderPresenter.h"
#include "Runtime/Game/ResourceSender/ResourceSenderService.h"

namespace Vorn::Game::ResourceSender {

using Platform::DI::Lifetime;
using Resource::ResourceType;

void ResourceSenderView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  builder.Register<ResourceSenderService>(Lifetime::Transient);
  builder.Register<ResourceSenderPresenter>(Lifetime::Singleton, [this](Platform::DI::Resolver& resolver) {
    return std::make_shared<ResourceSenderPresenter>(*this, resolver.Resolve<ResourceSenderService>());
  });
}

// A counter flight publishes the view update itself here; a requested flight leaves the counter
// alone and only answers its callback.
void ResourceSenderView::LandAtOnce(ResourceType resourceType, int amount, bool isOtherSend,
                                    const ResourceSendItem::Callback& onComplete) {
  if (amount <= 0) return;
  if (!isOtherSend) {
    auto update = std::make_shared<Events::ResourceEvents::OnUpdateView>();
    update->Type = resourceType;
    update->ChangeAmount = amount;
    Events::VornBus::Publish(update);
  }
  if (onComplete) onComplete(amount, resourceType);
}

void ResourceSenderView::ShowIt(ResourceType resourceType, int amount, const glm::vec3& startPosition,
                                bool isOtherSend, const ResourceSendItem::Callback& onComplete,
                                std::optional<glm::vec3> otherTargetPos, float scale,
                                std::optional<glm::vec2> durationRange) {
  const int n = sendSize;
  // Fewer units than icons means one icon a unit: 3 with a sendSize of 10 gives 3 icons. A
  // sendSize of 0 or less gives a count below 1, and the amount lands whole.
  const int count = (n > 0 && static_cast<float>(amount) / static_cast<float>(n) < 1.0f) ? amount : n;
  if (count < 1) {
    LandAtOnce(resourceType, amount, isOtherSend, onComplete);
    return;
  }
  const int share = amount / count;
  // The last icon carries what the division leaves over: 25 over 10 icons is nine shares of 2 and
  // a last one of 7.
  const int remainder = n < amount ? amount % n : 0;

  for (int i = 0; i < count; ++i) {
    const int iconAmount = share + (i == count - 1 ? remainder : 0);
    ResourceSendItem* item =
        resourcePooling ? resourcePooling->SpawnFromPool(resourceType, startPosition, glm::quat(1, 0, 0, 0)) : nullptr;
    if (!item) {
      LandAtOnce(resourceType, iconAmount, isOtherSend, onComplete);
      continue;
    }
    // Starts are staggered by 0.05 s, so the fourth icon leaves after 0.15 s. The callback goes
    // along with every share and receives that share, not the full amount.
    item->StartSending(0.05f * static_cast<float>(i), iconAmount, i, effectPooling.get(), startPosition, isOtherSend,
                       onComplete, otherTargetPos, scale, durationRange);
  }
}

}  // namespace Vorn::Game::ResourceSender

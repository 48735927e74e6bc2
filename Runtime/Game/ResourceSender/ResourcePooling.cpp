/*
 * Fills one queue of hidden icons per resource kind, each wrapped in a ResourceSendItem that knows
 * its target, and lends them out in rotation. The queues keep ownership, so callers get a plain
 * pointer that they must not delete. A lent item may still be flying; its StartSending deals with
 * that.
 */
#include "Runtime/Game/ResourceSender/ResourcePooling.h"

#include <string>

#include "Platform/Scene/SceneObject.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::ResourceSender {

using Resource::ResourceType;

namespace {

std::string NameOf(ResourceType type) {
  switch (type) {
    case ResourceType::Gold: return "Gold";
    case ResourceType::Diamond: return "Diamond";
    case ResourceType::Ticket: return "Ticket";
    case ResourceType::Cauldron: return "Cauldron";
    case ResourceType::Hammer: return "Hammer";
    case ResourceType::XP: return "XP";
    case ResourceType::Energy: return "Energy";
  }
  // Reached by a value that is no single kind: Gold and Ticket combined print as "5".
  return std::to_string(static_cast<int>(type));
}

}  // namespace

void ResourcePooling::BuildPools() {
  if (built) return;
  built = true;
  for (const auto& pool : pools) {
    auto& queue = poolDictionary[pool.resourceType];
    for (int i = 0; i < pool.size && pool.make; ++i) {
      Platform::UI::RectTransform* icon = pool.make(parentTra.get());
      if (!icon) continue;
      icon->sceneObject()->SetActive(false);
      queue.push_back(std::make_shared<ResourceSendItem>(icon, pool.target.get(), pool.resourceType));
    }
  }
}

ResourceSendItem* ResourcePooling::SpawnFromPool(ResourceType resourceType, const glm::vec3& position,
                                                 const glm::quat& rotation) {
  // A spawn may come before Start; the built flag then turns the later call from Start into a
  // no-op.
  BuildPools();
  auto found = poolDictionary.find(resourceType);
  if (found == poolDictionary.end() || found->second.empty()) {
    Utils::VornLogger::LogWarning("Pool with tag " + NameOf(resourceType) + " doesn't exist.");
    return nullptr;
  }
  auto& queue = found->second;
  std::shared_ptr<ResourceSendItem> item = queue.front();
  queue.pop_front();
  // With three icons, the fourth spawn returns the first again.
  queue.push_back(item);
  // An item whose icon is missing is still returned, and its StartSending then completes at once,
  // so the amount is not lost.
  if (auto* icon = item->tra.get()) {
    icon->sceneObject()->SetActive(true);
    icon->SetScreenPosition(glm::vec2(position));
    icon->transform()->SetRotation(rotation);
  }
  return item.get();
}

}  // namespace Vorn::Game::ResourceSender

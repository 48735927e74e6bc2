/*
 * Fills one queue of hidden effects per tag and lends them out in rotation. SpawnFromPool does not
 * build the pools, so a call made before Start finds no queue, warns and returns null.
 */
#include "Runtime/Game/ResourceSender/EffectPooling.h"

#include "Platform/Scene/SceneObject.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::ResourceSender {

void EffectPooling::BuildPools() {
  if (built) return;
  built = true;
  for (const auto& pool : pools) {
    // The queue is created even when nothing can be made for it; two pools with the same tag share
    // one.
    auto& queue = poolDictionary[pool.tag];
    for (int i = 0; i < pool.size && pool.make; ++i) {
      Platform::UI::RectTransform* effect = pool.make(parentTra.get());
      if (!effect) continue;
      effect->sceneObject()->SetActive(false);
      queue.emplace_back(effect);
    }
  }
}

Platform::UI::RectTransform* EffectPooling::SpawnFromPool(const std::string& tag, const glm::vec3& position,
                                                          const glm::quat& rotation) {
  auto found = poolDictionary.find(tag);
  if (found == poolDictionary.end() || found->second.empty()) {
    Utils::VornLogger::LogWarning("Pool with tag " + tag + " doesn't exist.");
    return nullptr;
  }
  auto& queue = found->second;
  Platform::Ref<Platform::UI::RectTransform> item = queue.front();
  queue.pop_front();
  // With two effects, the third spawn returns the first again, even if it is still showing.
  queue.push_back(item);
  if (!item) return nullptr;
  item->sceneObject()->SetActive(true);
  item->SetScreenPosition(glm::vec2(position));
  item->transform()->SetRotation(rotation);
  return item.get();
}

}  // namespace Vorn::Game::ResourceSender

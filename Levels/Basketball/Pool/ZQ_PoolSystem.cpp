/*
 * Start builds a queue of inactive copies for each entry of `pools`, and SpawnFromPool serves
 * objects from these queues by tag. A served object goes straight to the tail of its queue, so the
 * pool need not be told when it is free, and no copies are created during play. Spawning before
 * Start finds no queue and gives nullptr.
 */
#include "Levels/Basketball/Pool/ZQ_PoolSystem.h"

#include "Levels/Basketball/Pool/IPooledObject.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/RectTransform.h"

namespace Vorn::Game::Levels::ZQ::Basketball::Pool {

using Platform::SceneObject;
using Platform::Ref;

void ZQ_PoolSystem::Start() {
  Platform::Scene* scene = sceneObject()->scene();
  std::vector<ClothSphereColliderPair> clothSpheres;
  for (const Pool& pool : pools) {
    const ZQ_PoolData& data = pool.myObject;
    std::deque<Ref<SceneObject>> queue;
    SceneObject* holder = scene->CreateSceneObject(data.tag + "Clone", transform());
    if (data.inCanvas) holder->AddComponent<Platform::UI::RectTransform>()->SetAnchoredPosition({0, 0});
    pooledParents.push_back(holder);
    for (int i = 0; i < data.size && data.objectToPool; ++i) {
      SceneObject* copy = data.objectToPool(*scene, holder->transform());
      if (!copy) continue;
      copy->SetActive(false);
      if (BasketBall) {
        if (auto* sphere = copy->Get<Platform::SphereCollider>()) clothSpheres.push_back({sphere, nullptr});
      }
      queue.push_back(copy);
    }
    // The tag is registered even when no copy was made. If two entries share a tag, the later
    // queue replaces the earlier one, whose copies stay inactive under their holder.
    poolDictionary[data.tag] = std::move(queue);
  }
  if (BasketBall && basketNet) basketNet->SetSphereColliders(std::move(clothSpheres));
}

SceneObject* ZQ_PoolSystem::SpawnFromPool(const std::string& tag, const glm::vec3& position, const glm::quat& rotation,
                                         Platform::Transform* parent, std::function<void()> onSpawned,
                                         std::function<void()> onDestroy) {
  auto found = poolDictionary.find(tag);
  if (found == poolDictionary.end()) return nullptr;
  std::deque<Ref<SceneObject>>& queue = found->second;
  // A pool made empty (size 0, or copies destroyed with the scene) has nothing to hand out.
  while (!queue.empty() && !queue.front()) queue.pop_front();
  if (queue.empty()) return nullptr;

  SceneObject* object = queue.front().get();
  queue.pop_front();
  Platform::Transform* holder = object->transform()->parent();
  if (parent) {
    object->transform()->SetParent(parent);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalRotation(rotation);
  } else {
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
  }
  // Placement comes first, so the object does not become active at its old position. A ball then
  // resets its own local position and rotation in OnObjectSpawn.
  object->SetActive(true);
  if (auto* pooled = object->Get<IPooledObject>()) {
    pooled->OnObjectSpawn(holder, std::move(onSpawned), std::move(onDestroy));
  }
  // With three copies, the fourth spawn gets the first one again, even if it is still in play.
  queue.push_back(object);
  return object;
}

}  // namespace Vorn::Game::Levels::ZQ::Basketball::Pool

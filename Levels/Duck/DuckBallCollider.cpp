#include "Levels/Duck/DuckBallCollider.h"

#include "Levels/Duck/DuckLevelEvents.h"
#include "Platform/Scene/GameObject.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::Duck {

void DuckBallCollider::OnTriggerEnter(Platform::Collider& other) {
  if (!other.gameObject()->CompareTag(kEnemyTag)) return;
  Events::VornBus::Publish(DuckLevelEvents::CLOWN_HIT, Platform::Ref<Platform::Transform>(other.transform()));
  if (ballController) ballController->OnExplode();
  gameObject()->SetActive(false);
}

}  // namespace Vorn::Game::Levels::Duck

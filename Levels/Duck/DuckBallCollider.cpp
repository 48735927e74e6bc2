/*
 * Answers trigger contacts with objects tagged as enemies: publishes the touched transform as
 * CLOWN_HIT, ends the ball's flight through the controller, then deactivates its own object.
 */
#include "Levels/Duck/DuckBallCollider.h"

#include "Levels/Duck/DuckLevelEvents.h"
#include "Platform/Scene/SceneObject.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::Duck {

void DuckBallCollider::OnTriggerBegin(Platform::Collider& other) {
  if (!other.sceneObject()->CompareTag(kEnemyTag)) return;
  Events::VornBus::Publish(DuckLevelEvents::CLOWN_HIT, Platform::Ref<Platform::Transform>(other.transform()));
  if (ballController) ballController->OnExplode();
  sceneObject()->SetActive(false);
}

}  // namespace Vorn::Game::Levels::Duck

/*
 * Carries a ball through waiting, dragging, throwing and return: `_sendSignal` is true while it
 * waits and `_isClick` while it is held. The pointer methods do not throw; they call SetReady and
 * SetShoot on the thrower, and Shoot applies the force. Shoot also starts the timer that ends in
 * OnObjectDestroy, and the next OnObjectSpawn cancels that timer if it is still running.
 */
#include "Levels/Basketball/ZQ_Ball.h"

#include <algorithm>
#include <cmath>

#include "Levels/Basketball/ZQ_ThrowBall.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::ZQ::Basketball {

using Component::Sound::WhichSound;

void ZQ_Ball::OnObjectSpawn(Platform::Transform* pooledParent, std::function<void()> /*onSpawned*/,
                            std::function<void()> /*onDestroy*/) {
  // The pool hands copies out in a ring, so this ball may still be in flight from an earlier throw:
  // its return timer must not send it back while it waits on the start point, and it must not fall.
  _delayTask.Dispose();
  _delayTask = {};
  Rest();

  // The number stays the same until the next spawn, so repeated hoop contacts of one throw reach
  // CheckScore with the same value.
  randomUnitNumber = Platform::Random::Range(0.0f, 1000000.0f);
  transform()->SetLocalPosition(glm::vec3(0));
  transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
  poolTransform = pooledParent;
  _sendSignal = true;
  _isClick = false;
  const int index = Platform::Random::Range(0, 4);
  if (myRenderer && index < static_cast<int>(myMats.size())) myRenderer->SetMaterial(myMats[index]);
}

void ZQ_Ball::OnObjectDestroy() {
  Rest();
  if (poolTransform) transform()->SetParent(poolTransform.get());
  sceneObject()->SetActive(false);
}

void ZQ_Ball::Rest() {
  if (!myRigidbody) return;
  myRigidbody->SetVelocity(glm::vec3(0));
  myRigidbody->SetAngularVelocity(glm::vec3(0));
  myRigidbody->SetIsKinematic(true);
  myRigidbody->SetUseGravity(false);
}

void ZQ_Ball::Configure(ZQ_ThrowBall* thrower) {
  throwManager = thrower;
  if (thrower) thrower->SetShoot(false);
}

void ZQ_Ball::Shoot(const glm::vec3& direction, float force) {
  Events::VornBus::Publish(Events::SoundEvents::PLAY, WhichSound::BasketShoot);
  _sendSignal = false;
  if (throwManager) throwManager->SetReady(false);
  if (myRigidbody) {
    myRigidbody->SetIsKinematic(false);
    myRigidbody->SetUseGravity(true);
  }
  // With additionalForce 1 and maxForce 100, a force of 0.5 gives 5 and is raised to 10, 3 gives
  // 30, and 20 gives 200 and is cut to 100. Zero or negative input counts as 0.1.
  const float magnitude = std::clamp(std::max(force, 0.1f) * 10.0f * additionalForce, 10.0f, maxForce);
  // The sign of y is dropped, so a downward direction also throws upwards: y -0.1 with minY 0.25
  // gives 0.25, and at magnitude 30 an upward force of 3 * 0.25 * 30 = 22.5.
  const float vertical = std::clamp(std::abs(direction.y), minY, maxY);
  lastForce = glm::vec3(direction.x, 3.0f * vertical, direction.z) * magnitude;
  if (myRigidbody) myRigidbody->AddForce(lastForce, Platform::ForceKind::Force);
  _delayTask.Dispose();
  _delayTask = Utils::TimerUtils::Delay(kReturnDelay).OnComplete([this] { OnObjectDestroy(); });
}

void ZQ_Ball::OnPointerDown() {
  if (!_sendSignal) return;
  _isClick = true;
  if (throwManager) throwManager->SetReady(true);
}

void ZQ_Ball::OnPointerUp() {
  if (!_sendSignal) return;
  _isClick = false;
}

void ZQ_Ball::OnPointerEnter() {
  if (_sendSignal && _isClick && throwManager) throwManager->SetShoot(false);
}

void ZQ_Ball::OnPointerExit() {
  if (!throwManager) return;
  // Leaving while still pressed is the drag that asks for a throw; once the press has ended,
  // leaving a waiting ball just withdraws the ready state.
  if (_sendSignal && !_isClick) {
    throwManager->SetReady(false);
  } else {
    throwManager->SetShoot(true);
  }
}

void ZQ_Ball::OnTriggerBegin(Platform::Collider& other) {
  if (!other.sceneObject()->CompareTag(kHoopTag)) return;
  if (throwManager) throwManager->CheckScore(randomUnitNumber);
}

void ZQ_Ball::Dispose() {
  // The timer's callback holds a bare `this`, so it must be cancelled before the ball goes away.
  _delayTask.Dispose();
  LevelBehaviour::Dispose();
}

}  // namespace Vorn::Game::Levels::ZQ::Basketball

#include "Levels/MarblePit/PitMarbleThrow.h"

#include "Levels/MarblePit/PitMarbleGameManager.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Transform.h"

namespace Vorn::Game::Levels::MarblePit {

using Throwing::ThrowFlight;

Throwing::FlightShape PitMarbleThrow::Shape() {
  Throwing::FlightShape shape;
  shape.startY = 2;
  shape.topY = 5;
  shape.groundY = kGroundY;
  shape.restEnd = kRestEnd;
  shape.limit = kLimit;
  shape.sideConstMult = 0.4f;
  return shape;
}

void PitMarbleThrow::GetMarble(const glm::vec3& position) {
  sceneObject()->SetActive(true);
  transform()->SetPosition(position);
  startPosZ = position.z;
  isThrow = false;
  lerpValue = 0;
  y = 2;
}

void PitMarbleThrow::Throw(float throwPower, float startX, int side) {
  power = throwPower;
  throwX = startX;
  sideMult = side;
  isThrow = true;
}

void PitMarbleThrow::PhysicsStep() {
  if (!isThrow) return;
  const Throwing::FlightShape shape = Shape();
  if (ThrowFlight::Done(shape, lerpValue)) return;
  float height = 0;
  if (ThrowFlight::Place(shape, lerpValue, y, speed, height)) {
    // The opponent throws from its side back towards the player.
    const float z = isPlayer ? lerpValue * power : startPosZ - lerpValue * power;
    transform()->SetPosition({ThrowFlight::X(shape, throwX, static_cast<float>(sideMult), lerpValue), height, z});
  }
  if (lerpValue > kEndAt) EndThrow();
  y = ThrowFlight::Height(shape, lerpValue);
  lerpValue = ThrowFlight::Advance(lerpValue, speed);
}

void PitMarbleThrow::OnTriggerBegin(Platform::Collider& other) {
  if (!other.sceneObject()->CompareTag(kPitTag)) return;
  // A marble whose throw has ended (in the pit already, or stood still) counts no more: rolling out
  // of the pit and back in must not end a turn or score twice.
  if (throwEnded) return;
  if (Platform::Rigidbody* body = rb.get()) {
    body->SetUseGravity(true);
    body->SetIsKinematic(false);
    body->SetConstraints(Platform::RigidbodyConstraints::None);
  }
  lerpValue = kPitLerpValue;
  EndThrow();
  if (PitMarbleGameManager* manager = gameManager.get()) manager->SetScore(isPlayer);
}

void PitMarbleThrow::EndThrow() {
  if (throwEnded) return;
  throwEnded = true;
  if (PitMarbleGameManager* manager = gameManager.get()) manager->ThrowEnded(isPlayer);
}

}  // namespace Vorn::Game::Levels::MarblePit

/*
 * Moves a thrown rock along a computed path and handles what it meets. Throw stores side and
 * power, then each PhysicsStep places the rock from lerpValue, the flight's own clock, and moves
 * that clock on. A target ends the flight through throwEnded; a gutter frees the body but leaves
 * the clock running.
 */
#include "Levels/RockBowling/RockBowlingThrow.h"

#include "Levels/RockBowling/RockBowlingGameManager.h"
#include "Levels/RockBowling/RockBowlingTarget.h"
#include "Platform/Scene/SceneObject.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::RockBowling {

using Throwing::ThrowFlight;

namespace {

glm::vec3 AwayFromOrigin(const glm::vec3& position) {
  const float length = glm::length(position);
  // At the origin there is no direction to take, so the result is zero and the division by zero is
  // avoided.
  return length > 0 ? position / length : glm::vec3(0);
}

void MakeFree(Platform::Rigidbody& body) {
  body.SetUseGravity(true);
  body.SetIsKinematic(false);
  body.SetConstraints(Platform::RigidbodyConstraints::None);
}

}  // namespace

Throwing::FlightShape RockBowlingThrow::Shape() {
  Throwing::FlightShape shape;
  shape.groundY = kGroundY;
  shape.restEnd = kRestEnd;
  shape.limit = kLimit;
  return shape;
}

void RockBowlingThrow::GetMarble(const glm::vec3& position) {
  sceneObject()->SetActive(true);
  transform()->SetPosition(position);
  lerpValue = 0;
  y = 2;
  isThrow = false;
}

void RockBowlingThrow::Throw(float x, float /*yValue*/, float z) {
  sideMult = x;
  power = z;
  // Keeps the world position, so the rock does not jump as it changes parent.
  transform()->SetParent(newParent.get(), true);
  isThrow = true;
}

void RockBowlingThrow::PhysicsStep() {
  if (!isThrow) return;
  const Throwing::FlightShape shape = Shape();
  if (ThrowFlight::Done(shape, lerpValue) || throwEnded) return;
  float height = 0;
  if (ThrowFlight::Place(shape, lerpValue, y, speed, height)) {
    // Forward distance is clock times power: a power of 6 puts the rock at z 6 when the clock
    // reads 1.
    transform()->SetPosition({ThrowFlight::X(shape, 0, sideMult, lerpValue), height, lerpValue * power});
  }
  // Half a turn per unit of the clock: 0.5 gives 90 degrees.
  transform()->SetRotation(Platform::Transform::Euler({90, 0, 180 * lerpValue}));
  if (lerpValue > kEndAt) throwEnded = true;
  // Height is taken before the clock advances, so the next step receives the height of this one.
  y = ThrowFlight::Height(shape, lerpValue);
  lerpValue = ThrowFlight::Advance(lerpValue, speed);
}

void RockBowlingThrow::OnContactBegin(const Platform::Collision& collision) {
  Platform::Collider* other = collision.otherCollider.get();
  if (!other || !other->sceneObject()->CompareTag(kTargetTag)) return;
  // Set before the IsHitted test, so a target that is already down stops the rock too, but without
  // sound or score.
  throwEnded = true;
  auto* target = other->sceneObject()->Get<RockBowlingTarget>();
  if (!target || target->IsHitted) return;
  Events::VornBus::Publish(Events::SoundEvents::PLAY, Vorn::Game::Component::Sound::WhichSound::HitMen);
  target->IsHitted = true;
  if (Platform::Rigidbody* body = target->rb.get()) {
    // The constraints have to go first: a frozen body would not answer the impulse.
    body->SetConstraints(Platform::RigidbodyConstraints::None);
    // The push points from the world's origin towards the rock: at (3, 0, 4) the direction is
    // (0.6, 0, 0.8) and the impulse (1.2, 0, 1.6).
    body->AddForce(kTargetPush * AwayFromOrigin(transform()->position()), Platform::ForceKind::Impulse);
  }
  if (RockBowlingGameManager* manager = gameManager.get()) manager->GetScore();
}

void RockBowlingThrow::OnTriggerBegin(Platform::Collider& other) {
  if (!other.sceneObject()->CompareTag(kGutterTag)) return;
  Platform::Rigidbody* body = rb.get();
  if (!body) return;
  // Comes before the force, since a kinematic body ignores it.
  MakeFree(*body);
  body->AddForce(AwayFromOrigin(transform()->position()), Platform::ForceKind::Impulse);
}

}  // namespace Vorn::Game::Levels::RockBowling

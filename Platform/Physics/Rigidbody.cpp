/*
 * Holds a body's settings, velocities and queued requests. Most calls here only record values on
 * the object, and PhysicsWorld reads the private fields as a friend. Forces and torques pile up in
 * one sum per ForceKind, while the pose is not kept here but read from and written to the
 * transform. Creation and destruction add the body to the world and take it out.
 */
#include "Platform/Physics/Rigidbody.h"

#include <algorithm>

#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneGeneration.h"

namespace Platform {

void Rigidbody::SetMass(float value) {
  // The floor keeps the mass above zero: an input of 0 or -5 is stored as 1e-7.
  bodyMass = std::max(1e-7f, value);
  SceneGeneration::PhysicsChanged();
}

void Rigidbody::SetIsKinematic(bool value) {
  kinematic = value;
  SceneGeneration::PhysicsChanged();
}

void Rigidbody::SetFreezeRotation(bool value) {
  auto bits = static_cast<std::uint32_t>(frozen);
  const auto rotation = static_cast<std::uint32_t>(RigidbodyConstraints::FreezeRotation);
  // Changes just the bits in the FreezeRotation mask, so other constraints already set survive.
  bits = value ? bits | rotation : bits & ~rotation;
  frozen = static_cast<RigidbodyConstraints>(bits);
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
  linearVelocity = value;
  MarkMoved();
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
  angularVel = value;
  MarkMoved();
}

glm::vec3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::SetPosition(const glm::vec3& value) { transform()->SetPosition(value); }
glm::quat Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetRotation(const glm::quat& value) { transform()->SetRotation(value); }

void Rigidbody::AddForce(const glm::vec3& value, ForceKind mode) {
  // A push on a kinematic body is dropped, not saved for when it turns dynamic.
  if (kinematic) return;
  switch (mode) {
    case ForceKind::Force:
      force += value;
      break;
    case ForceKind::Acceleration:
      acceleration += value;
      break;
    case ForceKind::Impulse:
      impulse += value;
      break;
    case ForceKind::VelocityChange:
      velocityChange += value;
      break;
  }
}

// Turned into world axes at the time of the call, so a later rotation does not redirect a push
// already gathered.
void Rigidbody::AddRelativeForce(const glm::vec3& value, ForceKind mode) { AddForce(rotation() * value, mode); }

void Rigidbody::AddTorque(const glm::vec3& value, ForceKind mode) {
  if (kinematic) return;
  switch (mode) {
    case ForceKind::Force:
      torque += value;
      break;
    case ForceKind::Acceleration:
      angularAcceleration += value;
      break;
    case ForceKind::Impulse:
      angularImpulse += value;
      break;
    case ForceKind::VelocityChange:
      angularVelocityChange += value;
      break;
  }
}

void Rigidbody::AddRelativeTorque(const glm::vec3& value, ForceKind mode) { AddTorque(rotation() * value, mode); }

void Rigidbody::AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceKind mode) {
  if (kinematic) return;
  const glm::vec3 here = position();
  const float distance = glm::length(here - explosionPosition);
  // Leaving here keeps the falloff from going negative, which would turn the push into a pull.
  if (explosionRadius > 0 && distance > explosionRadius) return;
  // With radius 10 and distance 4 the falloff is 0.6, so a force of 500 pushes with 300.
  const float falloff = explosionRadius > 0 ? 1.0f - distance / explosionRadius : 1.0f;
  glm::vec3 away = here - (explosionPosition - glm::vec3(0, upwardsModifier, 0));
  // A body right at the lowered centre has no direction to normalise, so it is pushed straight up.
  away = glm::length(away) > 1e-6f ? glm::normalize(away) : glm::vec3(0, 1, 0);
  AddForce(away * (explosionForce * falloff), mode);
}

bool Rigidbody::IsSleeping() const { return PhysicsWorld::Get().IsSleeping(*this); }

// Each request clears the opposite one, so the last call before the step wins.
void Rigidbody::Sleep() {
  sleepRequest = true;
  wakeRequest = false;
}

void Rigidbody::WakeUp() {
  wakeRequest = true;
  sleepRequest = false;
}

void Rigidbody::OnCreated() { PhysicsWorld::Get().Register(this); }

void Rigidbody::OnDestroyed() { PhysicsWorld::Get().Unregister(this); }

}  // namespace Platform

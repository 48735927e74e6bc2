#pragma once
// A simulated body. Dynamic bodies are moved by gravity, forces and contacts and write their pose
// to their transform after every fixed step; kinematic bodies follow their transform (or
// MovePosition/MoveRotation) and push dynamic ones. The colliders on this object and below it
// (down to the next body) make its shape. Forces are gathered and applied at the next fixed step.

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Physics/PhysicsTypes.h"
#include "Platform/Scene/Component.h"

namespace Platform {

struct BodyEntry;

class Rigidbody : public Component {
 public:
  float mass() const { return bodyMass; }
  void SetMass(float value);
  bool useGravity() const { return gravity; }
  void SetUseGravity(bool value) { gravity = value; }
  bool isKinematic() const { return kinematic; }
  void SetIsKinematic(bool value);
  /// Linear damping: each step the velocity is divided by (1 + drag * step).
  float drag() const { return linearDrag; }
  void SetDrag(float value) { linearDrag = value < 0 ? 0 : value; }
  float angularDrag() const { return angDrag; }
  void SetAngularDrag(float value) { angDrag = value < 0 ? 0 : value; }
  float maxAngularVelocity() const { return maxAngular; }
  void SetMaxAngularVelocity(float value) { maxAngular = value < 0 ? 0 : value; }
  RigidbodyConstraints constraints() const { return frozen; }
  void SetConstraints(RigidbodyConstraints value) { frozen = value; }
  bool freezeRotation() const { return HasFlag(frozen, RigidbodyConstraints::FreezeRotation); }
  void SetFreezeRotation(bool value);

  glm::vec3 velocity() const { return linearVelocity; }
  void SetVelocity(const glm::vec3& value);
  /// Radians per second about each world axis.
  glm::vec3 angularVelocity() const { return angularVel; }
  void SetAngularVelocity(const glm::vec3& value);

  /// The body's world pose (its transform's).
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& value);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& value);
  /// Moves the body to `target` at the next fixed step (a kinematic body sweeps there, pushing others).
  void MovePosition(const glm::vec3& target) { pendingPosition = target; }
  void MoveRotation(const glm::quat& target) { pendingRotation = target; }

  void AddForce(const glm::vec3& force, ForceKind mode = ForceKind::Force);
  /// A force in the body's local axes.
  void AddRelativeForce(const glm::vec3& force, ForceKind mode = ForceKind::Force);
  void AddTorque(const glm::vec3& torque, ForceKind mode = ForceKind::Force);
  void AddRelativeTorque(const glm::vec3& torque, ForceKind mode = ForceKind::Force);
  /// Pushes the body away from `explosionPosition`: full force at the centre, falling linearly to
  /// nothing at `explosionRadius` (no push beyond it; a radius of 0 pushes at any distance). An
  /// upwards modifier lowers the centre by that much for the direction only.
  void AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition, float explosionRadius,
                         float upwardsModifier = 0, ForceKind mode = ForceKind::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  friend class PhysicsWorld;
  void MarkMoved() { velocityDirty = true; }

  float bodyMass = 1.0f;
  bool gravity = true;
  bool kinematic = false;
  float linearDrag = 0.0f;
  float angDrag = 0.05f;
  float maxAngular = 7.0f;
  RigidbodyConstraints frozen = RigidbodyConstraints::None;
  glm::vec3 linearVelocity{0};
  glm::vec3 angularVel{0};

  // Gathered until the next fixed step.
  glm::vec3 force{0}, acceleration{0}, impulse{0}, velocityChange{0};
  glm::vec3 torque{0}, angularImpulse{0}, angularAcceleration{0}, angularVelocityChange{0};
  std::optional<glm::vec3> pendingPosition;
  std::optional<glm::quat> pendingRotation;
  bool velocityDirty = false;
  bool sleepRequest = false;
  bool wakeRequest = false;
  BodyEntry* entry = nullptr;
};

}  // namespace Platform

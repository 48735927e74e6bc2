#pragma once
// Small enumerations shared by the physics layer: how a force is applied, which axes a body keeps
// still, and whether queries see trigger colliders.

#include <cstdint>

namespace Platform {

/// How Rigidbody::AddForce reads its vector.
enum class ForceKind {
  Force,           // newtons, applied over one fixed step, divided by the mass
  Acceleration,    // metres per second squared, over one fixed step, mass ignored
  Impulse,         // newton-seconds at once, divided by the mass
  VelocityChange,  // metres per second at once, mass ignored
};

/// Axes a body may not move along or turn about (combine with |).
enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
  FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

/// Whether a ray cast or overlap reports trigger colliders (UseGlobal follows Physics::queriesHitTriggers).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace Platform

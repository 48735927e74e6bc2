#pragma once
// One rock of the rock bowling: thrown along the scripted flight, spinning as it goes. A rock that
// touches a target ("Finish") stops and knocks it down; one that enters a gutter ("Enemy") turns
// into a free body while its flight runs out.

#include <glm/glm.hpp>

#include "Levels/Throwing/ThrowFlight.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"

namespace Vorn::Game::Levels::RockBowling {

class RockBowlingGameManager;

class RockBowlingThrow : public Platform::Component {
 public:
  static constexpr const char* kTargetTag = "Finish";
  static constexpr const char* kGutterTag = "Enemy";
  static constexpr float kGroundY = 0.16f;
  static constexpr float kRestEnd = 2.4f;
  static constexpr float kLimit = 2.5f;
  static constexpr float kEndAt = 2.45f;
  static constexpr float kTargetPush = 2.0f;

  Platform::Ref<Platform::Transform> newParent;
  Platform::Ref<RockBowlingGameManager> gameManager;
  Platform::Ref<Platform::Rigidbody> rb;
  bool isThrow = false;
  float speed = 0;
  float lerpValue = 0;
  float power = 0;
  float y = 0;
  float sideMult = 0;
  bool throwEnded = false;
  // Kept with the rock; this level's flight runs on fixed numbers.
  float groundY = kGroundY;
  float startY = 2;
  float topY = 5;
  float sideConstMult = 0.4f;
  float maxTime = 0;

  /// Activates the rock at `position`, ready to throw: t 0, height 2, not thrown.
  void GetMarble(const glm::vec3& position);
  /// Throws with side `x` and power `z` (`yValue` is not used), moving under `newParent`.
  void Throw(float x, float yValue, float z);

  static Throwing::FlightShape Shape();

  void PhysicsStep() override;
  void OnContactBegin(const Platform::Collision& collision) override;
  void OnTriggerBegin(Platform::Collider& other) override;
};

}  // namespace Vorn::Game::Levels::RockBowling

#pragma once
// One marble of the marble pit, the player's or the opponent's: placed in hand, thrown along the
// scripted flight (the opponent's back towards the player), and ending its throw when the flight
// stands or when it drops into the pit (a "Finish" trigger), which scores for its owner.

#include <glm/glm.hpp>

#include "Levels/Throwing/ThrowFlight.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::MarblePit {

class PitMarbleGameManager;

class PitMarbleThrow : public Platform::Component {
 public:
  static constexpr const char* kPitTag = "Finish";
  static constexpr float kGroundY = 0.16f;
  static constexpr float kRestEnd = 2.4f;
  static constexpr float kLimit = 2.5f;
  static constexpr float kEndAt = 2.45f;      // the throw ends at the first step past this t
  static constexpr float kPitLerpValue = 4;  // a marble in the pit stands here

  Platform::Ref<PitMarbleGameManager> gameManager;
  Platform::Ref<Platform::Rigidbody> rb;
  bool isPlayer = false;  // the owner
  bool isThrow = false;
  float speed = 0;
  float lerpValue = 0;
  float power = 0;
  float y = 0;
  float throwX = 0;
  float startPosZ = 0;
  int sideMult = 0;
  bool throwEnded = false;
  // Kept with the marble; this level's flight runs on fixed numbers.
  float groundY = kGroundY;
  float startY = 2;
  float topY = 5;
  float sideConstMult = 0.4f;
  float maxTime = 0;

  /// Activates the marble at `position`, ready in hand: not thrown, t 0, height 2.
  void GetMarble(const glm::vec3& position);
  /// Sets the power, start x and side and starts the flight.
  void Throw(float throwPower, float startX, int side);

  /// The shape of this level's flight.
  static Throwing::FlightShape Shape();

  void PhysicsStep() override;
  void OnTriggerBegin(Platform::Collider& other) override;

 private:
  /// Ends the throw once, reporting it to the game manager.
  void EndThrow();
};

}  // namespace Vorn::Game::Levels::MarblePit

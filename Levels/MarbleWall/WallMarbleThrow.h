#pragma once
// One marble of the marble wall (the player's three and the opponent's): reset in hand, thrown along
// the scripted flight, and tested once against the wall line when its slide ends.

#include <string>

#include <glm/glm.hpp>

#include "Levels/Throwing/ThrowFlight.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::MarbleWall {

class WallMarbleUIManager;

class WallMarbleThrow : public Platform::Component {
 public:
  static constexpr float kRestEnd = 2.2f;
  static constexpr float kLimit = 2.3f;
  static constexpr float kWallMargin = 0.03f;  // nearer the wall than this counts as touching it
  static constexpr float kHandFade = 0.1f;

  Platform::Ref<Platform::Animator> hand;         // may be none
  Platform::Ref<Platform::SceneObject> hitWall;    // the touched-the-wall indicator
  Platform::Ref<WallMarbleUIManager> uiManager;   // may be none (the opponent's marble)
  std::string throwTrigger = "Throw";
  bool isThrow = false;
  float speed = 0;
  float lerpValue = 0;
  float power = 0;
  float y = 0;
  float maxZ = 21.93f;
  float groundY = 0.155f;
  float startY = 2;
  float topY = 5;
  float throwX = 0;
  float sideConstMult = 0.4f;
  bool hittedWall = false;
  float sideMult = 0;

  /// Sets the power, start x and side, starts the flight and cross-fades the hand to "Throw".
  void Throw(float throwPower, float startX, float side);
  /// Activates the marble at `position` in hand: indicator hidden, not thrown, t 0, height startY.
  void ResetMarble(const glm::vec3& position);
  /// Shows or hides the touched-the-wall indicator.
  void SetHitWall(bool shown);
  /// True when z is past the wall line (maxZ - kWallMargin).
  bool PastWallLine(float z) const { return z > maxZ - kWallMargin; }

  Throwing::FlightShape Shape() const;

  void PhysicsStep() override;

 private:
  void WallTest();

  bool wallTested = false;
};

}  // namespace Vorn::Game::Levels::MarbleWall

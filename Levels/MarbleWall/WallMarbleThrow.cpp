/*
 * Moves a marble along the scripted flight, one physics step at a time, with lerpValue as its
 * clock. Throw starts the flight, PhysicsStep places the marble and advances the clock, and
 * ResetMarble makes it ready again.
 */
#include "Levels/MarbleWall/WallMarbleThrow.h"

#include "Levels/MarbleWall/WallMarbleUIManager.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::MarbleWall {

using Throwing::ThrowFlight;

Throwing::FlightShape WallMarbleThrow::Shape() const {
  Throwing::FlightShape shape;
  shape.startY = startY;
  shape.topY = topY;
  shape.groundY = groundY;
  shape.restEnd = kRestEnd;
  shape.limit = kLimit;
  shape.sideConstMult = sideConstMult;
  return shape;
}

void WallMarbleThrow::Throw(float throwPower, float startX, float side) {
  power = throwPower;
  throwX = startX;
  sideMult = side;
  isThrow = true;
  if (Platform::Animator* animator = hand.get()) animator->CrossFade(throwTrigger, kHandFade);
}

void WallMarbleThrow::ResetMarble(const glm::vec3& position) {
  sceneObject()->SetActive(true);
  SetHitWall(false);
  transform()->SetPosition(position);
  isThrow = false;
  lerpValue = 0;
  y = startY;
  wallTested = false;
}

void WallMarbleThrow::SetHitWall(bool shown) {
  if (Platform::SceneObject* indicator = hitWall.get()) indicator->SetActive(shown);
}

void WallMarbleThrow::PhysicsStep() {
  if (!isThrow) return;
  const Throwing::FlightShape shape = Shape();
  // Past the limit the marble stays where it was last placed, and BestZ reads that position.
  if (ThrowFlight::Done(shape, lerpValue)) return;
  float height = 0;
  if (ThrowFlight::Place(shape, lerpValue, y, speed, height)) {
    // Distance is t times power: at t 2, a power of 8 puts the marble at z 16.
    transform()->SetPosition({ThrowFlight::X(shape, throwX, sideMult, lerpValue), height, lerpValue * power});
  }
  // Runs after the marble is placed, so it judges this step's z, and only once per throw.
  if (lerpValue >= kRestEnd && !wallTested) WallTest();
  // Computed before t advances; the next step's Place receives this height.
  y = ThrowFlight::Height(shape, lerpValue);
  lerpValue = ThrowFlight::Advance(lerpValue, speed);
}

void WallMarbleThrow::WallTest() {
  wallTested = true;
  if (!PastWallLine(transform()->position().z)) return;
  hittedWall = true;
  WallMarbleUIManager* ui = uiManager.get();
  // Without a UI manager the hit is recorded, but no sound, text or shake follows.
  if (!ui) return;
  Events::VornBus::Publish(Events::SoundEvents::PLAY, Vorn::Game::Component::Sound::WhichSound::HitMen);
  ui->ShowHitWallText();
  ui->ShakeCam();
}

}  // namespace Vorn::Game::Levels::MarbleWall

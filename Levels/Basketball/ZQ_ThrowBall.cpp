/*
 * Runs a loop of delayed spawn, wait for a release, throw and next delay. SpawnBall leaves the
 * pooled ball in _currentBall, FrameStep turns a pointer release into a direction, and Throw hands
 * the ball off and starts the next delay. Scoring comes in separately through CheckScore, which
 * passes new ids on to the game manager. The manager's win and lost flags stop both throwing and
 * scoring.
 */
#include "Levels/Basketball/ZQ_ThrowBall.h"

#include <algorithm>
#include <cmath>

#include "Levels/Basketball/Pool/ZQ_PoolSystem.h"
#include "Levels/Basketball/ZQ_Ball.h"
#include "Levels/Basketball/ZQ_GameManager.h"
#include "Platform/Input/Input.h"
#include "Platform/Random/Random.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::ZQ::Basketball {

using Component::Sound::WhichSound;

WhichSound ZQ_ThrowBall::RandomBasketSound() {
  switch (Platform::Random::Range(0, 3)) {
    case 0:
      return WhichSound::Basket1;
    case 1:
      return WhichSound::Basket2;
    default:
      return WhichSound::Basket3;
  }
}

void ZQ_ThrowBall::Start() { NextBall(); }

void ZQ_ThrowBall::NextBall() {
  nextBallTask = Bag().Add(Utils::TimerUtils::Delay(kNextBallDelay).OnComplete([this] { SpawnBall(); }));
}

void ZQ_ThrowBall::SpawnBall() {
  if (!poolSystem || !ballStartPosition) return;
  Platform::SceneObject* object =
      poolSystem->SpawnFromPool(kBallTag, ballStartPosition->position(), glm::quat(1, 0, 0, 0), ballStartPosition.get());
  ZQ_Ball* ball = object ? object->Get<ZQ_Ball>() : nullptr;
  if (!ball) return;
  _currentBall = ball;
  ball->Configure(this);
}

void ZQ_ThrowBall::FrameStep() {
  if (!_isReady || !_currentBall || !_isShootable || !Platform::Input::Released(0)) return;
  Platform::Camera* camera = Platform::Camera::main();
  if (!camera) return;
  const glm::vec3 pointer = Platform::Input::mousePosition();
  _lastPosition = camera->ScreenToWorldPoint(glm::vec3(pointer.x, pointer.y, kReleaseDepth));
  // The release point is read as a vector from the world origin: (0, 3, 4) has length 5, so the
  // direction is (0, 0.6, 0.8) and the force 0.6. A point at the origin gives a zero direction
  // instead of a division by zero.
  const float length = glm::length(_lastPosition);
  const glm::vec3 direction = length > 0.00001f ? _lastPosition / length : glm::vec3(0);
  Throw(direction, direction.y);
}

void ZQ_ThrowBall::Throw(const glm::vec3& direction, float force) {
  if (!gameManager || gameManager->IsWin() || gameManager->IsLost()) return;
  if (!_currentBall) return;
  _currentBall->Shoot(direction, std::abs(force));
  // Cleared before the next delay starts, so a release during the wait finds no ball to throw.
  _currentBall = nullptr;
  if (!gameManager->IsWin()) NextBall();
}

void ZQ_ThrowBall::CheckScore(float unitNumber) {
  if (!gameManager) return;
  if (gameManager->IsWin() || gameManager->IsLost()) {
    Utils::VornLogger::Log("Cannot score anymore because game finished!");
    return;
  }
  if (std::find(scoredUnitNumber.begin(), scoredUnitNumber.end(), unitNumber) != scoredUnitNumber.end()) return;
  scoredUnitNumber.push_back(unitNumber);
  gameManager->SetScore();
  Events::VornBus::Publish(Events::SoundEvents::PLAY, RandomBasketSound());
}

}  // namespace Vorn::Game::Levels::ZQ::Basketball

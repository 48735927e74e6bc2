#pragma once
// The thrower: supplies a ball on the start point one second after the start and after every throw,
// throws it when the pointer, having pressed the ball and left it, is released, and counts each
// ball's basket once.

#include <vector>

#include <glm/glm.hpp>

#include "Platform/Render/Camera.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Game::Levels::ZQ::Basketball {

namespace Pool {
class ZQ_PoolSystem;
}
class ZQ_Ball;
class ZQ_GameManager;

class ZQ_ThrowBall : public Common::LevelBehaviour {
 public:
  /// The pool tag of the balls.
  static constexpr const char* kBallTag = "Ball";
  /// Seconds from the start, or a throw, to the next ball.
  static constexpr float kNextBallDelay = 1.0f;
  /// Depth in front of the camera at which the release point is taken.
  static constexpr float kReleaseDepth = 10.0f;

  Platform::Ref<ZQ_GameManager> gameManager;
  Platform::Ref<Platform::Camera> sceneCamera;  // not read: the scene's main camera is used
  Platform::Ref<Pool::ZQ_PoolSystem> poolSystem;
  Platform::Ref<Platform::Transform> ballStartPosition;
  /// Ids of the balls that have scored.
  std::vector<float> scoredUnitNumber;

  ZQ_GameManager* GameManager() const { return gameManager.get(); }
  void SetReady(bool value) { _isReady = value; }
  void SetShoot(bool value) { _isShootable = value; }
  /// Basket1, Basket2 or Basket3, each as likely.
  static Vorn::Game::Component::Sound::WhichSound RandomBasketSound();

  /// A ball reports that it passed the hoop.
  void CheckScore(float unitNumber);
  /// Throws the waiting ball along `direction` (nothing once the level has ended).
  void Throw(const glm::vec3& direction, float force);

  bool IsReady() const { return _isReady; }
  bool IsShootable() const { return _isShootable; }
  /// The ball waiting to be thrown, or nullptr.
  ZQ_Ball* CurrentBall() const { return _currentBall.get(); }
  glm::vec3 LastPosition() const { return _lastPosition; }

  void Start() override;
  void FrameStep() override;

 private:
  /// Waits a second, then puts the next ball on the start point.
  void NextBall();
  void SpawnBall();

  glm::vec3 _lastPosition{0};
  bool _isReady = false;
  bool _isShootable = false;
  Platform::Ref<ZQ_Ball> _currentBall;
  Utils::DelayTask nextBallTask;
};

}  // namespace Vorn::Game::Levels::ZQ::Basketball

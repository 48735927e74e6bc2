#pragma once
// The doll: turns and searches when the light goes ReadyToRed, then shoots, one after another, the
// runners queued for this red phase with its laser, and gives the light back to green half a second
// after its last shot.

#include <deque>
#include <vector>

#include "Levels/RedGreen/LightState.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/LookAtConstraint.h"
#include "Platform/Animation/Rig.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Game::Levels::RedGreenLight {

class RedGreenAIManager;
class RedGreenGameManager;
class RedGreenPlayerBehaviour;

class RedGreenBossManager : public Platform::Component {
 public:
  /// Laser scale while hidden (zero length).
  static constexpr glm::vec3 kLaserRest{0.0f, 1.5f, 1.5f};

  Platform::Ref<RedGreenAIManager> aiManager;
  Platform::Ref<RedGreenGameManager> gameManager;
  Platform::Ref<Platform::Animator> anim;
  Platform::Ref<Platform::Rig> aimRig;
  Platform::Ref<Platform::Transform> aimTarget;
  Platform::Ref<Platform::Transform> fireLaser;
  Platform::Ref<Platform::LookAtConstraint> fireLaserLook;
  /// Every runner, indexed by its id (the player at 0).
  std::vector<Platform::Ref<RedGreenPlayerBehaviour>> players;

  void LightChanged(LightState state);
  /// Queues a runner to be shot (each runner at most once per play).
  void AddToShootQueue(int id);
  /// Starts the next shot of the queue.
  void ShootPlayer();

  bool IsQueueRunning() const { return isQueueRunning; }
  const std::deque<int>& ShootQueue() const { return shootQueue; }
  const std::vector<int>& ShootHistory() const { return shootHistory; }

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  bool IsEnded() const;
  /// The runner of that id, or nullptr (logged when `complain`).
  RedGreenPlayerBehaviour* Runner(int id, bool complain = true) const;
  void Aim(int id);
  void Hit(int id);
  /// After the phase's hold, the light goes back to green (bringing a replacement for `lastShot`).
  void EndRedPhase(int lastShot);

  Platform::Tweening::Tween move;
  Platform::Tweening::Tween scale;
  Utils::DelayTask eyeOpen;
  Utils::DelayTask search;
  Utils::DelayTask shoot;
  Utils::DelayTask aim;
  std::deque<int> shootQueue;
  std::vector<int> shootHistory;
  bool isQueueRunning = false;
  bool isIdleAnim = false;
  int idleHash = Platform::Animator::StringToHash("Idle");
  int fireHash = Platform::Animator::StringToHash("Fire");
  int openEyesHash = Platform::Animator::StringToHash("OpenEyes");
  int closeEyesHash = Platform::Animator::StringToHash("CloseEyes");
  int searchAroundHash = Platform::Animator::StringToHash("SearchAround");
};

}  // namespace Vorn::Game::Levels::RedGreenLight

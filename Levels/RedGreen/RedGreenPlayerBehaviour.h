#pragma once
// One runner of the red-green level, the player's (id 0) or a computer one: accelerates while its
// button (or its "can move" flag) is down, coasts to a stop when not, is queued for the doll when it
// presses on red, and stops once it has crossed the finish line or been shot.

#include "Levels/RedGreen/AnimationType.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Tween/Tween.h"

namespace Vorn::Game::Levels::RedGreenLight {

class RedGreenBossManager;
class RedGreenGameManager;

class RedGreenPlayerBehaviour : public Platform::Component {
 public:
  /// World z a runner must reach to finish.
  static constexpr float kFinishZ = 19.5f;

  Platform::Ref<RedGreenBossManager> bossManager;
  Platform::Ref<RedGreenGameManager> gameManager;
  Platform::Ref<Platform::Animator> anim;
  /// Distance per physics step at full speed.
  float moveSpeed = 0;
  /// Speed gained (or lost) per second, as a fraction of full speed.
  float accelerationSpeed = 0;
  int id = 0;

  /// One physics step of movement with the button (or flag) held or not.
  void PlayerMovement(bool isInputDown);
  void PassedFinish();
  /// Shot by the doll.
  void Death();
  void PlayAnimation(AnimationType type);
  /// A standing pose (the "Move" value 2 to 9).
  void SetPlayerPose(int pose);

  int ID() const { return id; }
  bool CanMove() const { return canMove; }
  void SetCanMove(bool value) { canMove = value; }
  bool IsAlive() const { return isAlive; }
  void SetIsAlive(bool value) { isAlive = value; }
  bool IsPass() const { return isPass; }
  /// Current speed as a fraction of full speed (0..1).
  float RawInputValue() const { return rawInputValue; }

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  Platform::Tweening::Tween rotate;
  bool isPass = false;
  float rawInputValue = 0;
  bool isAlive = true;
  bool canMove = false;
  int moveHash = Platform::Animator::StringToHash("Move");
  int deathHash = Platform::Animator::StringToHash("Death");
  int winHash = Platform::Animator::StringToHash("Win");
};

}  // namespace Vorn::Game::Levels::RedGreenLight

#pragma once
// The five-stones play: scatters the marbles, has the hand take, throw and pick up, shifts the
// falling action marble sideways and lets the player steer the hand under it; each catch takes one
// floor marble away, and the last catch wins.

#include <vector>

#include <glm/glm.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Platform/Tween/Ease.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::FStone {

class FStoneGameManager;
class FStoneCamManager;
class FStoneUIManager;
class FStoneBall;

class FStoneGameLogic : public Common::LevelBehaviour {
 public:
  using TransformList = std::vector<Platform::Ref<Platform::Transform>>;

  static constexpr float kScatterTime = 0.5f;
  static constexpr float kFirstTakeDelay = 0.65f;
  static constexpr float kTakeTime = 0.4f;
  static constexpr float kPickDelay = 0.1f;
  static constexpr float kBackDelay = 0.15f;
  static constexpr float kBackTime = 0.3f;
  static constexpr float kFade = 0.05f;
  static constexpr float kHoldFade = 0.2f;
  static constexpr float kHandTurn = 0.1f;
  static constexpr float kThrowTime = 0.5f;
  static constexpr float kSecondTakeDelay = 0.2f;
  static constexpr float kCatchPhaseDelay = 0.5f;
  static constexpr float kCatchReturn = 0.15f;
  static constexpr float kGameViewDelay = 0.5f;
  static constexpr float kNextThrowDelay = 1.0f;

  Platform::Ref<FStoneGameManager> gameManager;
  Platform::Ref<FStoneCamManager> camManager;
  Platform::Ref<FStoneUIManager> uiManager;
  std::vector<Platform::Ref<Platform::SceneObject>> activates;
  std::vector<Platform::Ref<Platform::SceneObject>> deActivates;
  Platform::Ref<Platform::Transform> handTransform;
  TransformList marblePositions;
  TransformList marbles;
  Platform::Ref<Platform::Transform> startPosition;
  Platform::Ref<Platform::Transform> actionMarbleAimPosition;
  Platform::Tweening::EaseFunction releaseEase;
  Platform::Ref<Platform::ParticleSystem> conffetti;
  Platform::Ref<Platform::ParticleSystem> winConfetti;
  glm::vec2 xBorders{-1, 1};
  float handSpeed = 3;
  Platform::Ref<Platform::Animator> handAnimator;
  /// The same list as marblePositions (set at start).
  TransformList* dynamicPositions = nullptr;
  Platform::Ref<Platform::Transform> actionMarble;
  Platform::Ref<Platform::Transform> removedMarble;
  Platform::Ref<Platform::Rigidbody> rb;
  Platform::Ref<FStoneBall> actionBall;
  bool _isMouseControlActive = false;
  bool marbleInAir = false;
  bool catchPhase = false;
  float movementX = 0;
  float _startMouseX = 0;
  float _startObjectX = 0;
  glm::vec3 mousePosition{0};

  const int TakeAnim = Platform::Animator::StringToHash("Take");
  const int Throw = Platform::Animator::StringToHash("Throw");
  const int IdleAnim = Platform::Animator::StringToHash("Idle");
  const int HoldIdle = Platform::Animator::StringToHash("Hold");
  const int WaitAnim = Platform::Animator::StringToHash("Wait");

  /// Scatters the marbles over the floor spots, then the hand takes the action marble.
  void ReleaseMarbles();
  /// The throw clip's event: the action marble goes up and the hand takes this throw's floor marble.
  void ThrowBall();
  /// The hand caught `ball`; acts only for the action marble.
  void CatchActionBall(Platform::Transform* ball);

  /// In-place shuffle: element i swaps with a random one from i to the end.
  static void Shuffle(TransformList& list);

  void Start() override;
  void FrameStep() override;

 private:
  void Take(bool first);
  void ThrowOrWait();
  void FollowPointer();
  void CrossFade(int state, float length);
};

}  // namespace Vorn::Game::Levels::FStone

#pragma once
// The player's three taps in the flipping-envelope level: the first starts the play and the x sweep,
// the second fixes x and starts the z sweep, the third fixes z and throws. A throw that lands inside
// the target box wins; a miss costs a heart and, with hearts left, sets up the next try.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::FlippingEnvelope {

class AimMoveController;

class AimController : public Common::LevelBehaviour {
 public:
  static constexpr float kCameraSeconds = 1.0f;
  static constexpr float kJudgeDelay = 0.5f;
  static constexpr float kResultDelay = 1.0f;
  static constexpr float kParticleDelay = 2.0f;
  static constexpr float kIdleFade = 0.1f;
  static constexpr float kEnvelopeBackSeconds = 1.0f;

  void Start() override;
  void FrameStep() override;

  /// Whether a marker at `position` lies inside the target box (bounds included).
  bool IsHit(const glm::vec3& position) const;
  /// Puts everything back for the next throw (the UI manager calls this after a lost heart).
  void NextTry();

  bool IsChooseXPos() const { return _isChooseXPos; }
  bool IsChooseZPos() const { return _isChooseZPos; }

  Platform::Ref<Platform::Transform> aimTransform;
  Platform::Ref<AimMoveController> aimMoveController;
  /// x the upper bound, y the lower bound.
  glm::vec2 targetMaxMinX{0};
  glm::vec2 targetMaxMinZ{0};
  Platform::Ref<Platform::Animator> handAnimator;
  Platform::Ref<Platform::Transform> redEnvelope;

 private:
  void FirstPress();
  void Judge();

  bool _isChooseXPos = false;
  bool _isChooseZPos = false;
  glm::vec3 _redEnvelopePos{0};
  glm::quat _redEnvelopeRot{1, 0, 0, 0};
  glm::vec3 _aimTransformFirstPos{0};
};

}  // namespace Vorn::Game::Levels::FlippingEnvelope

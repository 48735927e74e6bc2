#pragma once
// The cannon ball: flies from the muzzle to a target point, wears one of four icons, and bursts
// with a particle effect where it lands or hits.

#include <vector>

#include <glm/glm.hpp>

#include "Platform/Render/MaterialOverrides.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Tween/Tween.h"

namespace Vorn::Game::Levels::Duck {

class DuckBallController : public Platform::Component {
 public:
  static constexpr float kFlightTime = 0.3f;

  // Scene values.
  std::vector<glm::vec2> variantOffsets;  // texture offsets of the ball's four icons
  Platform::Ref<Platform::Transform> ballTransform;
  Platform::Ref<Platform::ParticleSystem> explodeParticle;
  Platform::Ref<Platform::SceneObject> trailParticle;

  void Start() override;
  void OnDestroyed() override;

  /// Takes the ball's renderer and makes its property block.
  void Init();
  /// Shows the ball at the muzzle and flies it to `toPos` (world) in 0.3 s; it bursts on arrival.
  void ShootBall(const glm::vec3& toPos);
  /// Puts one of the four icons, at random, on the ball.
  void ChangeBallIcon();
  /// Ends the flight: plays the burst where the ball is and hides the ball and its trail.
  void OnExplode();

  bool IsFlying() const { return ballTween.IsActive(); }

 private:
  Platform::Ref<Platform::MeshRenderer> ballRenderer;
  Platform::MaterialOverrides propertyBlock;
  Platform::Tweening::Tween ballTween;
};

}  // namespace Vorn::Game::Levels::Duck

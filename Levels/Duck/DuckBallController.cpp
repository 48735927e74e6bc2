/*
 * Runs one ball through its shot: ShootBall shows it, gives it an icon and starts a linear tween,
 * and OnExplode ends the flight, either on arrival or when a caller such as the ball's collider
 * reports a hit. Init fetches the renderer that the icon change needs.
 */
#include "Levels/Duck/DuckBallController.h"

#include "Platform/Random/Random.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::Duck {

using Platform::Tweening::Ease;

void DuckBallController::Start() { Init(); }

void DuckBallController::OnDestroyed() { ballTween.Kill(); }

void DuckBallController::Init() {
  if (ballTransform) ballRenderer = ballTransform->sceneObject()->Get<Platform::MeshRenderer>();
  propertyBlock = Platform::MaterialOverrides();
}

void DuckBallController::ShootBall(const glm::vec3& toPos) {
  Platform::Transform* ball = ballTransform.get();
  if (!ball) return;
  ball->sceneObject()->SetActive(true);
  ChangeBallIcon();
  // Each shot starts from the parent's origin, wherever the last one ended.
  ball->SetLocalPosition(glm::vec3(0));
  if (trailParticle) trailParticle->SetActive(true);
  ballTween = Platform::Tweening::MoveTo(ball, toPos, kFlightTime).SetEase(Ease::Linear).OnComplete([this] {
    OnExplode();
  });
}

void DuckBallController::ChangeBallIcon() {
  if (variantOffsets.empty()) {
    Utils::VornLogger::LogError("DuckBallController has no ball icon offsets.");
    return;
  }
  // At most the first four offsets are used: six entries give a count of 4, two give 2.
  const int count = static_cast<int>(variantOffsets.size()) < 4 ? static_cast<int>(variantOffsets.size()) : 4;
  const glm::vec2 offset = variantOffsets[static_cast<size_t>(Platform::Random::Range(0, count))];
  const glm::vec4 tilingOffset(1, 1, offset.x, offset.y);
  Platform::MeshRenderer* renderer = ballRenderer.get();
  if (!renderer) return;
  // Loading the renderer's current overrides first keeps its other values when the block is
  // written back.
  renderer->GetPropertyBlock(propertyBlock);
  propertyBlock.SetVector("_BaseMap_ST", tilingOffset);
  propertyBlock.SetVector("_EmissionMap_ST", tilingOffset);
  renderer->SetPropertyBlock(propertyBlock);
}

void DuckBallController::OnExplode() {
  // A hit can come before the tween has finished, so the flight is stopped before the burst is
  // placed at the ball's position.
  ballTween.Kill();
  Platform::Transform* ball = ballTransform.get();
  if (explodeParticle && ball) {
    explodeParticle->transform()->SetPosition(ball->position());
    explodeParticle->Play();
  }
  if (trailParticle) trailParticle->SetActive(false);
  if (ball) ball->sceneObject()->SetActive(false);
}

}  // namespace Vorn::Game::Levels::Duck

/*
 * Creates confetti objects and returns them inactive, leaving it to the caller to show them. The
 * variants differ only in whether they set a position or add a particle system.
 */
#include "Runtime/Game/Levels/Common/Confetti.h"

#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Transform.h"

namespace Vorn::Game::Levels::Common {

Platform::SceneObject* AddConfetti(Platform::Scene& scene, const std::string& name) {
  Platform::SceneObject* confetti = scene.CreateSceneObject(name);
  confetti->SetActive(false);
  return confetti;
}

Platform::SceneObject* AddConfetti(Platform::Scene& scene, const std::string& name, const glm::vec3& position) {
  Platform::SceneObject* confetti = scene.CreateSceneObject(name);
  confetti->transform()->SetPosition(position);
  confetti->SetActive(false);
  return confetti;
}

Platform::SceneObject* AddConfettiBurst(Platform::Scene& scene, const std::string& name, float seconds) {
  Platform::SceneObject* confetti = scene.CreateSceneObject(name);
  auto* particles = confetti->AddComponent<Platform::ParticleSystem>();
  particles->SetDuration(seconds);
  particles->SetPlayWhenActivated(true);
  // Hidden only after the particle system is set up, so the next activation starts a burst of the
  // given length.
  confetti->SetActive(false);
  return confetti;
}

}  // namespace Vorn::Game::Levels::Common

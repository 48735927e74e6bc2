/*
 * Builds the camera object in one base overload; the position overload calls that one, and the
 * rotation overload calls the position one. Both pass no parent, so a camera made by position
 * starts without one and its position is not relative to another object.
 */
#include "Runtime/Game/Levels/Common/MainCamera.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Transform.h"

namespace Vorn::Game::Levels::Common {

Platform::Camera* AddMainCamera(Platform::Scene& scene, Platform::Transform* parent) {
  Platform::SceneObject* object = scene.CreateSceneObject("Main Camera", parent);
  object->SetTag("MainCamera");
  return object->AddComponent<Platform::Camera>();
}

Platform::Camera* AddMainCamera(Platform::Scene& scene, const glm::vec3& position) {
  Platform::Camera* camera = AddMainCamera(scene);
  camera->transform()->SetPosition(position);
  return camera;
}

Platform::Camera* AddMainCamera(Platform::Scene& scene, const glm::vec3& position, const glm::vec3& euler) {
  Platform::Camera* camera = AddMainCamera(scene, position);
  camera->transform()->SetEulerAngles(euler);
  return camera;
}

}  // namespace Vorn::Game::Levels::Common

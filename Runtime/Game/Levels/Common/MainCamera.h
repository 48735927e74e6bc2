#pragma once
// The main camera every level scene builds: an object "Main Camera", tagged "MainCamera" so that
// Camera::main() finds it, with a Camera on it. The scene passes where it stands; what else the camera
// needs (a field of view, a brain, a controller) the scene adds to what this returns.

#include <glm/glm.hpp>

#include "Platform/Render/Camera.h"

namespace Platform {
class Scene;
class Transform;
}  // namespace Platform

namespace Vorn::Game::Levels::Common {

/// The main camera, below `parent` when one is given, where its object is made.
Platform::Camera* AddMainCamera(Platform::Scene& scene, Platform::Transform* parent = nullptr);
/// The main camera at `position`.
Platform::Camera* AddMainCamera(Platform::Scene& scene, const glm::vec3& position);
/// The main camera at `position`, turned by `euler` degrees.
Platform::Camera* AddMainCamera(Platform::Scene& scene, const glm::vec3& position, const glm::vec3& euler);

}  // namespace Vorn::Game::Levels::Common

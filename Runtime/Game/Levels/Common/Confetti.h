#pragma once
// The confetti a level shows when the play is won: an object kept hidden until the level's manager
// shows it. The scene passes its name and where it stands; a burst also plays a particle system of
// its own each time it is shown.

#include <string>

#include <glm/glm.hpp>

#include "Platform/Scene/SceneObject.h"

namespace Platform {
class Scene;
}

namespace Vorn::Game::Levels::Common {

/// A hidden confetti object `name`.
Platform::SceneObject* AddConfetti(Platform::Scene& scene, const std::string& name);
/// A hidden confetti object `name` at `position`.
Platform::SceneObject* AddConfetti(Platform::Scene& scene, const std::string& name, const glm::vec3& position);
/// A hidden confetti object `name` whose particle system plays for `seconds` each time it is shown.
Platform::SceneObject* AddConfettiBurst(Platform::Scene& scene, const std::string& name, float seconds);

}  // namespace Vorn::Game::Levels::Common

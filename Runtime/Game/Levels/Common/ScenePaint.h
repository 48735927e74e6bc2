#pragma once
// Gives a scene object a mesh renderer in a colour of its own (a material named after the object).

#include <glm/glm.hpp>

#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Levels::Common {

void Paint(Platform::SceneObject* object, const glm::vec4& colour);

}  // namespace Vorn::Game::Levels::Common

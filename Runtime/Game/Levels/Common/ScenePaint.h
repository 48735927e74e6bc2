#pragma once
// Gives a scene object a mesh renderer in a colour of its own (a material named after the object), and
// the primitive shape it is drawn as.

#include <glm/glm.hpp>

#include "Platform/Render/Primitive.h"
#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Levels::Common {

void Paint(Platform::SceneObject* object, const glm::vec4& colour);

/// Draws `object` as `shape` of `size`, centred at `centre` in its own space.
void Shape(Platform::SceneObject* object, Platform::PrimitiveShape shape, const glm::vec3& size,
           const glm::vec3& centre = glm::vec3(0));

}  // namespace Vorn::Game::Levels::Common

#pragma once
// An outline drawn around an object's renderers, switched on and off per object through `enabled`.

#include <glm/glm.hpp>

#include "Platform/Scene/Component.h"

namespace Platform {

class Outline : public Component {
 public:
  glm::vec4 outlineColor{1.0f, 1.0f, 1.0f, 1.0f};
  float outlineWidth = 2.0f;
};

}  // namespace Platform

#pragma once
// The grid of equal cells its object's children are set in: the cell size, the gap between cells and
// how many columns a row holds. It holds the layout values only; the scene places the children.

#include <glm/glm.hpp>

#include "Platform/Scene/Component.h"

namespace Platform::UI {

class Grid : public Component {
 public:
  glm::vec2 cellSize{100.0f};
  glm::vec2 spacing{0.0f};
  int constraintCount = 1;
};

}  // namespace Platform::UI

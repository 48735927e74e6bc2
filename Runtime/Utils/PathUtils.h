#pragma once
// Scene marker on a path: where a point `distance` along `creator` (plus `drawOffset`) lies. Only the
// editor draws it (a red cube of `drawSize`); it does nothing in a running game.

#include <optional>

#include <glm/glm.hpp>

#include "Platform/Path/SplinePath.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Utils {

class PathUtils : public Platform::Component {
 public:
  Platform::Ref<Platform::SplinePath> creator;
  float distance = 0;
  glm::vec3 drawOffset{0};
  glm::vec3 drawSize{1};

  /// Where the marker goes (looping past the path's end), or empty without a path.
  std::optional<glm::vec3> MarkerPosition() const {
    if (!creator) return std::nullopt;
    return creator->GetPointAtDistance(distance, Platform::EndOfPath::Loop) + drawOffset;
  }
};

}  // namespace Vorn::Utils

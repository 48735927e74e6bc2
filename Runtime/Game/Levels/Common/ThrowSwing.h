#pragma once
// A throwing hand's "Throw" clip as it is seen: while the clip plays, the hand's drawn shape swings out
// by `reach` and back, on a half sine over the clip. Only the shape's centre moves: the hand's object,
// and what it holds, keep their places, so nothing of the play reads it.

#include <string>

#include <glm/glm.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::Common {

class ThrowSwing : public Platform::Component {
 public:
  Platform::Ref<Platform::Animator> animator;
  Platform::Ref<Platform::Primitive> shape;
  glm::vec3 rest{0.0f};   // the shape's centre between throws
  glm::vec3 reach{0.0f};  // how far out it swings at the clip's middle
  std::string action = "Throw";

  void LateFrameStep() override;
};

/// A hand's swing forward and a little up, along +z, the way every throwing level throws.
inline constexpr glm::vec3 kForwardSwing{0.0f, 0.15f, 0.35f};

/// Adds a swing to the hand `shape` belongs to, from its centre now.
ThrowSwing* AddThrowSwing(Platform::Animator* animator, Platform::Primitive* shape, glm::vec3 reach);

}  // namespace Vorn::Game::Levels::Common

#pragma once
// The aim mark's picture: each frame its screen element is put at the aim mark's screen point, so the
// mark is seen where the drag has moved it.

#include "Platform/Scene/Component.h"

namespace Vorn::Game::Levels::Duck {

class DuckAimLook : public Platform::Component {
 public:
  void LateFrameStep() override;
};

}  // namespace Vorn::Game::Levels::Duck

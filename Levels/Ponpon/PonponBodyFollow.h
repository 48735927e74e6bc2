#pragma once
// The character's rig as it is seen: each frame the body slides sideways under the leg's target, as
// far as the rig's weight says (weight 0 at the end: the body stays where it is and dances).

#include "Platform/Animation/Rig.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"

namespace Vorn::Game::Levels::Ponpon {

class PonponBodyFollow : public Platform::Component {
 public:
  Platform::Ref<Platform::Rig> rig;
  Platform::Ref<Platform::Transform> target;

  void LateFrameStep() override;
};

}  // namespace Vorn::Game::Levels::Ponpon

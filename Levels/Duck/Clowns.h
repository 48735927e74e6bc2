#pragma once
// One clown target of the stall: its object, whether it is sliding now, both ends of its slide and
// the slide itself.

#include <glm/glm.hpp>

#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Platform/Tween/Tween.h"

namespace Vorn::Game::Levels::Duck {

struct Clowns {
  Platform::Ref<Platform::Transform> clownParent;  // carries the target's collider, tagged "Enemy"
  bool isActive = false;                           // on the stall now
  glm::vec3 startPositon{0};                       // local position where a slide starts
  glm::vec3 endPositon{0};                         // local position where it ends (only x is used)
  Platform::Tweening::Tween clownTween;            // the running slide
};

}  // namespace Vorn::Game::Levels::Duck

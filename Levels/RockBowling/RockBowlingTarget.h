#pragma once
// One of the rock bowling's three standing targets: held still by its body's constraints until a
// rock knocks it down, which counts once.

#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::RockBowling {

class RockBowlingTarget : public Platform::Component {
 public:
  Platform::Ref<Platform::Rigidbody> rb;
  bool IsHitted = false;
};

}  // namespace Vorn::Game::Levels::RockBowling

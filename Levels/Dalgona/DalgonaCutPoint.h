#pragma once
// A cut point's dot on the outline: shown until the needle has cut the point (its collider disabled).

#include "Platform/Scene/Component.h"

namespace Vorn::Game::Levels::DalgonaChallange {

class DalgonaCutPoint : public Platform::Component {
 public:
  void LateFrameStep() override;
};

}  // namespace Vorn::Game::Levels::DalgonaChallange

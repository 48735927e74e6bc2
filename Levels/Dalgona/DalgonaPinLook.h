#pragma once
// The pin's sweep as it is seen: while its animator plays "Sweep" the pin's element slides along its
// bar, from the bar's start to its end once per sweep; standing, it stays where it stopped.

#include "Platform/Scene/Component.h"

namespace Vorn::Game::Levels::DalgonaChallange {

class DalgonaPinLook : public Platform::Component {
 public:
  void LateFrameStep() override;
};

}  // namespace Vorn::Game::Levels::DalgonaChallange

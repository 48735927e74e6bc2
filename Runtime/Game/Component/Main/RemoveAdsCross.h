#pragma once
// The cross on the remove-ads offer: a click target that does nothing of its own.

#include "Platform/Scene/Component.h"

namespace Vorn::Game::Component::Main {

class RemoveAdsCross : public Platform::Component {
 public:
  void OnMouseClick() {}
};

}  // namespace Vorn::Game::Component::Main

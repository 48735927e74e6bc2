#pragma once
// Reports the pointer's press, release, enter and leave to the ball under it, at the input stage of
// each frame: a ray from the main camera through the pointer finds the ball's collider (triggers
// ignored). A release goes to the ball the press began on, wherever the pointer is; presses and
// releases are reported before enters and leaves.

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::ZQ::Basketball {

class ZQ_Ball;

class BallPointerEvents : public Platform::Component {
 public:
  /// The ball under the pointer at the last input stage, or nullptr.
  ZQ_Ball* Hovered() const { return hovered.get(); }

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  void Dispatch();

  int hook = -1;
  Platform::Ref<ZQ_Ball> hovered;
  Platform::Ref<ZQ_Ball> pressed;
};

}  // namespace Vorn::Game::Levels::ZQ::Basketball

#pragma once
// The five-stones hand: its throw clip's event throws the action marble, and its trigger catches the
// falling action marble during the catch phase.

#include "Platform/Animation/AnimationEventReceiver.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::FStone {

class FStoneGameLogic;

class FStoneHand : public Platform::Component, public Platform::AnimationEventReceiver {
 public:
  /// The name of the throw clip's event.
  static constexpr const char* kThrowEvent = "Throw";

  Platform::Ref<FStoneGameLogic> gameLogic;

  /// Animation event of the throw clip.
  void Throw();

  void OnAnimationEvent(const Platform::AnimationEvent& event) override;
  void OnTriggerBegin(Platform::Collider& other) override;
};

}  // namespace Vorn::Game::Levels::FStone

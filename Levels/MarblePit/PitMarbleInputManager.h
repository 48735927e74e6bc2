#pragma once
// The player's swipe in the marble pit: while a throw is allowed, a press records the pointer
// height and the release throws the player's marble with the swipe's power.

#include <string>

#include "Levels/Throwing/SwipeInput.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::MarblePit {

class PitMarbleGameManager;

class PitMarbleInputManager : public Platform::Component {
 public:
  static constexpr float kHandFade = 0.1f;

  Platform::Ref<PitMarbleGameManager> gameManager;
  Platform::Ref<Platform::Animator> handAnim;
  std::string throwHashString = "Throw";
  float throwMult = 0.02f;
  float min = 3;
  float max = 10.1f;
  float inputStartZ = 0;
  float inputEndZ = 0;
  float fixedRawPower = 0;
  float rawPower = 0;
  float throwPower = 0;

  bool CanThrow() const { return swipe.CanThrow(); }
  void SetCanThrow(bool value) { swipe.SetCanThrow(value); }

  void FrameStep() override;

 private:
  void Throw();

  Throwing::SwipeInput swipe;
};

}  // namespace Vorn::Game::Levels::MarblePit

#pragma once
// The player's swipe in the rock bowling: up for power, sideways for the side; each release throws
// the next rock, and the one after it comes 1.9 s later (after the fifth, the end check 2.1 s later).

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Levels/RockBowling/RockBowlingThrow.h"
#include "Levels/Throwing/SwipeInput.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::RockBowling {

class RockBowlingGameManager;
class RockBowlingUIManager;

class RockBowlingInputManager : public Common::LevelBehaviour {
 public:
  static constexpr float kHandFade = 0.1f;
  static constexpr float kNextRockDelay = 1.9f;
  static constexpr float kLastRockDelay = 2.1f;

  Platform::Ref<Platform::Animator> handAnim;
  std::vector<Platform::Ref<RockBowlingThrow>> rocks;
  Platform::Ref<RockBowlingGameManager> gameManager;
  Platform::Ref<RockBowlingUIManager> uiManager;
  std::string throwAnimHash = "Throw";
  float throwMult = 0.02f;
  float throwMultX = 0.02f;
  float min = 3;
  float max = 9.5f;
  glm::vec3 inputStart{0};
  glm::vec3 inputEnd{0};
  float fixedRawPowerZ = 0;
  float fixedRawPowerX = 0;  // kept with the swipe; never set
  glm::vec3 rawPower{0};
  glm::vec3 throwPower{0};

  bool CanThrow() const { return swipe.CanThrow(); }
  void SetCanThrow(bool value) { swipe.SetCanThrow(value); }
  int ThrowCounter() const { return throwCounter; }

  void FrameStep() override;

 private:
  void Throw();
  void NextRock();

  Throwing::SwipeInput swipe;
  int throwCounter = 0;
};

}  // namespace Vorn::Game::Levels::RockBowling

#pragma once
// The player's swipe in the marble wall: up to three throws, each with the swipe's power and its own
// side (left, middle, right); the next marble comes 2.1 s later, the result 2.3 s after the third.

#include "Levels/Throwing/SwipeInput.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::MarbleWall {

class WallMarbleGameManager;
class WallMarbleUIManager;

class WallMarbleInputManager : public Common::LevelBehaviour {
 public:
  static constexpr int kThrows = 3;
  static constexpr float kNextMarbleDelay = 2.1f;
  static constexpr float kResultDelay = 2.3f;

  Platform::Ref<WallMarbleGameManager> gameManager;
  Platform::Ref<WallMarbleUIManager> uiManager;
  float throwMult = 0.02f;
  float min = 3;
  float max = 10.1f;
  float inputStartZ = 0;
  float inputEndZ = 0;
  float fixedRawPower = 0;
  float rawPower = 0;
  float throwPower = 0;
  int throwCounter = 0;

  bool CanThrow() const { return swipe.CanThrow(); }
  void SetCanThrow(bool value) { swipe.SetCanThrow(value); }

  void FrameStep() override;

 private:
  void Throw();

  Throwing::SwipeInput swipe;
};

}  // namespace Vorn::Game::Levels::MarbleWall

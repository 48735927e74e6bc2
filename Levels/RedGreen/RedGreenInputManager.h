#pragma once
// Reads the screen for the red-green level: holding runs the player's runner, the first press starts
// the play. Input is read every frame until the play ends; the runner moves every physics step.

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::RedGreenLight {

class RedGreenPlayerBehaviour;
class RedGreenGameManager;

class RedGreenInputManager : public Platform::Component {
 public:
  Platform::Ref<RedGreenPlayerBehaviour> player;
  Platform::Ref<RedGreenGameManager> gameManager;

  /// The frame's press and release.
  void Tick();
  /// Publishes the first press of the play, once.
  void HandleFirstInput();
  /// One physics step of the player's runner with the held state.
  void SetInputRawValue();

  bool IsInputDown() const { return isInputDown; }

  void FrameStep() override { Tick(); }
  void PhysicsStep() override { SetInputRawValue(); }

 private:
  bool isFirstInputDown = false;
  bool isInputDown = false;
};

}  // namespace Vorn::Game::Levels::RedGreenLight

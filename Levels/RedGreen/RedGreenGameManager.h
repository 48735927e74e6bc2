#pragma once
// Runs a play of the red-green level: its states, the light cycle's green wait, the 31-second clock
// (counted in physics steps) and the one end message.

#include "Levels/RedGreen/GameStates.h"
#include "Levels/RedGreen/LightState.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Game::Levels::RedGreenLight {

class RedGreenUIManager;
class RedGreenLightManager;

class RedGreenGameManager : public Platform::Component {
 public:
  static constexpr float kPlayTime = 31.0f;

  Platform::Ref<RedGreenUIManager> uiManager;
  Platform::Ref<RedGreenLightManager> lightManager;

  /// Clock 31, Wait, Green.
  void Setup();
  /// Handler of the first press: the play starts on green.
  void GameStartInput();
  /// Handler of every light message; a green one starts the wait for the next ReadyToRed.
  void LightChanged(LightState state);
  /// Records and publishes a light, unless the play has ended.
  void ChangeLightState(LightState state);
  void GameSuccess();
  void GameFailed();

  bool IsGameEnded() const;
  bool IsThatState(GameStates state) const { return gameState == state; }
  LightState GetLightState() const { return lightState; }
  GameStates GetGameState() const { return gameState; }
  /// Seconds left on the clock.
  float Timer() const { return timer; }

  void OnCreated() override;
  void PhysicsStep() override;
  void OnDestroyed() override;

 private:
  void End(bool success);

  GameStates gameState = GameStates::Wait;
  LightState lightState = LightState::Green;
  Utils::DelayTask lightDelayTask;
  Utils::DelayTask winDelayTask;
  Utils::DelayTask failDelayTask;
  float timer = kPlayTime;
};

}  // namespace Vorn::Game::Levels::RedGreenLight

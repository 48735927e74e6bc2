/*
 * Keeps the play's state, clock and light. The first input moves the state to Play and publishes
 * green; each green message starts a wait that ends in ReadyToRed, after which the switches to red
 * and back to green come from callers of ChangeLightState. PhysicsStep runs the clock, and both
 * results go through End, which also stops further light changes.
 */
#include "Levels/RedGreen/RedGreenGameManager.h"

#include "Levels/RedGreen/RGLLevelDatas.h"
#include "Levels/RedGreen/RGLLevelEvents.h"
#include "Levels/RedGreen/RedGreenLightManager.h"
#include "Levels/RedGreen/RedGreenUIManager.h"
#include "Platform/Random/Random.h"
#include "Platform/Time/Time.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::RedGreenLight {

using Component::Sound::WhichSound;
using Events::LevelEvents;
using Events::SoundEvents;
using Events::VornBus;

void RedGreenGameManager::OnCreated() {
  timer = kPlayTime;
  gameState = GameStates::Wait;
  lightState = LightState::Green;
  VornBus::Subscribe(RGLLevelEvents::FIRST_INPUT, this, &RedGreenGameManager::GameStartInput);
  VornBus::Subscribe(RGLLevelEvents::LIGHT_CHANGED, this, &RedGreenGameManager::LightChanged);
}

void RedGreenGameManager::OnDestroyed() {
  lightDelayTask.Dispose();
  winDelayTask.Dispose();
  failDelayTask.Dispose();
  VornBus::Unsubscribe(RGLLevelEvents::FIRST_INPUT, this, &RedGreenGameManager::GameStartInput);
  VornBus::Unsubscribe(RGLLevelEvents::LIGHT_CHANGED, this, &RedGreenGameManager::LightChanged);
}

// Puts back the same three values as OnCreated and leaves the subscriptions as they are.
void RedGreenGameManager::Setup() {
  timer = kPlayTime;
  gameState = GameStates::Wait;
  lightState = LightState::Green;
}

void RedGreenGameManager::GameStartInput() {
  gameState = GameStates::Play;
  lightState = LightState::Green;
  // The light is already green, but the message itself is what sets the runners and the green wait
  // going.
  ChangeLightState(LightState::Green);
}

void RedGreenGameManager::LightChanged(LightState state) {
  lightState = state;
  const float spread = Platform::Random::Range(-2.0f, 2.0f);
  if (state != LightState::Green) return;
  lightDelayTask.Dispose();
  // With the spread of up to two seconds either way, green lasts between 3 and 7 seconds.
  lightDelayTask = Utils::TimerUtils::Delay(RGLLevelDatas::GREEN_LIGHT_TIME + spread).OnComplete([this] {
    lightState = LightState::ReadyToRed;
    if (!IsGameEnded()) ChangeLightState(LightState::ReadyToRed);
  });
}

void RedGreenGameManager::ChangeLightState(LightState state) {
  if (IsGameEnded()) return;
  // Stored before publishing, so a subscriber that asks for the light state while handling the
  // message reads the new one.
  lightState = state;
  VornBus::Publish(RGLLevelEvents::LIGHT_CHANGED, state);
}

bool RedGreenGameManager::IsGameEnded() const {
  return gameState == GameStates::Win || gameState == GameStates::Lose;
}

void RedGreenGameManager::PhysicsStep() {
  if (gameState != GameStates::Play) return;
  if (timer > 0) {
    // The text is updated before the subtraction, so it gets only positive values. With 0.01 s
    // left and a 0.02 s step it shows 0.01, the timer drops to -0.01, and the next step fails the
    // play.
    if (uiManager) uiManager->UpdateText(timer);
    timer -= Platform::Time::fixedDeltaTime();
  } else {
    GameFailed();
  }
}

void RedGreenGameManager::GameSuccess() { End(true); }

void RedGreenGameManager::GameFailed() { End(false); }

void RedGreenGameManager::End(bool success) {
  // The first end decides; a play reports its result once.
  if (IsGameEnded()) return;
  // Set before anything is published, so code that checks IsGameEnded in response already sees the
  // play as over.
  gameState = success ? GameStates::Win : GameStates::Lose;
  if (lightManager) lightManager->OpenLights();
  VornBus::Publish(SoundEvents::STOP, WhichSound::Run);
  VornBus::Publish(SoundEvents::STOP, WhichSound::DayNightBack);
  Common::PublishLevelEnd(success ? LevelEvents::GameResult::Success : LevelEvents::GameResult::Fail,
                          success ? 3.0f : 2.0f);
}

}  // namespace Vorn::Game::Levels::RedGreenLight

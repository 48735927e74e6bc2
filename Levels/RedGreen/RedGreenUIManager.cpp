/*
 * Keeps the level's screen in step with the game. Two bus events drive it between OnCreated and
 * OnDestroyed, which subscribe and unsubscribe the same pair of handlers. The clock is different:
 * it changes only when UpdateText is called with a time. Each widget reference is tested before
 * use, so a screen without one of them still works.
 */
#include "Levels/RedGreen/RedGreenUIManager.h"

#include <cmath>

#include <fmt/format.h>

#include "Levels/RedGreen/RGLLevelEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::RedGreenLight {

using Events::VornBus;

void RedGreenUIManager::OnCreated() {
  VornBus::Subscribe(RGLLevelEvents::FIRST_INPUT, this, &RedGreenUIManager::OnFirstInput);
  VornBus::Subscribe(RGLLevelEvents::LIGHT_CHANGED, this, &RedGreenUIManager::OnLightStateChanged);
}

void RedGreenUIManager::OnDestroyed() {
  VornBus::Unsubscribe(RGLLevelEvents::FIRST_INPUT, this, &RedGreenUIManager::OnFirstInput);
  VornBus::Unsubscribe(RGLLevelEvents::LIGHT_CHANGED, this, &RedGreenUIManager::OnLightStateChanged);
}

void RedGreenUIManager::OnFirstInput() { SetActives(false, false); }

void RedGreenUIManager::OnLightStateChanged(LightState state) {
  // Every state other than Green shows the stop light and the warning.
  const bool red = state != LightState::Green;
  if (stopLight) stopLight->CrossFade(red ? stopLightHash : runLightHash, kFade);
  SetActives(false, red);
}

void RedGreenUIManager::SetActives(bool open, bool warn) {
  if (tutorial) tutorial->SetActive(open);
  if (warning) warning->SetActive(warn);
}

void RedGreenUIManager::UpdateText(float time) {
  if (!timer) return;
  const int minutes = static_cast<int>(std::floor(time / 60.0f));
  // Both parts round down: 65.7 gives minute 1 and second 5, shown as 01:05.
  const int seconds = static_cast<int>(std::floor(std::fmod(time, 60.0f)));
  timer->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
  timer->SetColor(time > 6.0f ? glm::vec4(1, 1, 1, 1) : glm::vec4(1, 0, 0, 1));
}

}  // namespace Vorn::Game::Levels::RedGreenLight

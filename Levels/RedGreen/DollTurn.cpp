/*
 * Moves a stored turn progress towards one end each late frame, picked by the head layer's state,
 * and sets the doll's rotation from it. A state change midway reverses the turn from where it
 * stands.
 */
#include "Levels/RedGreen/DollTurn.h"

#include <algorithm>

#include "Platform/Scene/Transform.h"
#include "Platform/Time/Time.h"

namespace Vorn::Game::Levels::RedGreenLight {

namespace {
constexpr float kTurnSeconds = 0.25f;
constexpr int kHeadLayer = 1;
}  // namespace

void DollTurn::LateFrameStep() {
  if (!animator) return;
  // During a cross-fade the doll already turns towards the state it fades into.
  const Platform::PlayingState state = animator->IsInTransition(kHeadLayer)
                                                ? animator->NextStateNow(kHeadLayer)
                                                : animator->CurrentStateNow(kHeadLayer);
  const bool back = state.IsName("CloseEyes");
  const float step = Platform::Time::deltaTime() / kTurnSeconds;
  // At 0.05 s a frame, step is 0.2, so the half turn takes five frames; the clamp holds it at
  // either end.
  away = std::clamp(away + (back ? step : -step), 0.0f, 1.0f);
  transform()->SetLocalEulerAngles({0, 180.0f * away, 0});
}

}  // namespace Vorn::Game::Levels::RedGreenLight

/*
 * Checks the pin's timing and builds the two-state animator that yields both the motion and the
 * tap results. PinSweepController does not check the order of its zone limits, so they should come
 * through ReadPinTiming.
 */
#include "Levels/Dalgona/DalgonaPinClip.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"

namespace Vorn::Game::Levels::DalgonaChallange {

using Platform::AnimationEvent;
using Platform::AnimatorCondition;
using Platform::AnimatorController;
using Platform::AnimatorLayer;
using Platform::AnimatorParameter;
using Platform::AnimatorParameterType;
using Platform::AnimatorState;
using Platform::AnimatorTransition;

PinTiming ReadPinTiming(const Common::DataField& pin) {
  PinTiming timing;
  timing.sweepSeconds = pin["sweepSeconds"].Float(0.1f, 60.0f);
  timing.goodFrom = pin["goodFrom"].Float(0.0f, 1.0f);
  timing.goodTo = pin["goodTo"].Float(0.0f, 1.0f);
  // Written as a negation so that NaN, which fails every comparison, is refused too. A zone from 0
  // is refused because its opening event would fall together with the failing one at the start.
  if (!(0 < timing.goodFrom && timing.goodFrom < timing.goodTo && timing.goodTo < 1)) {
    pin["goodFrom"].Fail("and goodTo must satisfy 0 < goodFrom < goodTo < 1");
  }
  return timing;
}

std::shared_ptr<const AnimatorController> PinSweepController(float sweepSeconds, float goodFrom, float goodTo,
                                                             bool sweepsAtStart) {
  // Standing reports "a tap fails" too: the next sweep starts outside the zone, so a stop in the zone
  // leaves nothing behind that a quick tap after the restart could use.
  AnimatorState stand("Stand", 1, true);
  stand.events = {AnimationEvent(0, "SetCrackStatus", 0)};
  stand.transitions = {
      AnimatorTransition("Sweep", {AnimatorCondition(AnimatorCondition::Mode::Greater, "Speed", 0.5f)})};
  AnimatorState sweep("Sweep", sweepSeconds, true);
  sweep.speedParameter = "Speed";
  // Times are fractions of the sweep: with 2 seconds and a zone of 0.3 to 0.7, taps succeed from
  // 0.6 to 1.4 seconds.
  sweep.events = {AnimationEvent(0, "SetCrackStatus", 0), AnimationEvent(goodFrom, "SetCrackStatus", 1),
                  AnimationEvent(goodTo, "SetCrackStatus", 0)};
  sweep.transitions = {AnimatorTransition("Stand", {AnimatorCondition(AnimatorCondition::Mode::Less, "Speed", 0.5f)})};
  AnimatorLayer layer;
  layer.name = Common::kBaseLayer;
  layer.states = {stand, sweep};
  layer.defaultState = "Stand";
  AnimatorParameter speed("Speed", AnimatorParameterType::Float);
  // With 1 the pin still begins in "Stand", the default state, and leaves it through the
  // transition without a SetSpeedHash call.
  speed.defaultFloat = sweepsAtStart ? 1.0f : 0.0f;
  auto controller = std::make_shared<AnimatorController>();
  controller->layers = {layer};
  controller->parameters = {speed};
  return controller;
}

}  // namespace Vorn::Game::Levels::DalgonaChallange

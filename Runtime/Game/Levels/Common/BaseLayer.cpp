/*
 * Assembles single-layer animator controllers from states, a start state and parameters.
 * IdleAndActionController builds its two states and their transitions, then passes them to
 * BaseLayerController.
 */
#include "Runtime/Game/Levels/Common/BaseLayer.h"

#include <utility>

namespace Vorn::Game::Levels::Common {

std::shared_ptr<Platform::AnimatorController> BaseLayerController(std::vector<Platform::AnimatorState> states,
                                                                  std::string defaultState,
                                                                  std::vector<Platform::AnimatorParameter> parameters) {
  auto controller = std::make_shared<Platform::AnimatorController>();
  controller->parameters = std::move(parameters);
  Platform::AnimatorLayer base;
  base.name = kBaseLayer;
  base.states = std::move(states);
  base.defaultState = std::move(defaultState);
  controller->layers.push_back(std::move(base));
  return controller;
}

std::shared_ptr<Platform::AnimatorController> IdleAndActionController(const std::string& action, float idleSeconds,
                                                                      float actionSeconds, float fade) {
  Platform::AnimatorState idle("Idle", idleSeconds, true);
  // The action's name serves as target state, condition and, below, trigger parameter; all three
  // must stay the same or the trigger no longer enters the state.
  idle.transitions.emplace_back(
      action, std::vector<Platform::AnimatorCondition>{{Platform::AnimatorCondition::Mode::If, action}}, fade);
  Platform::AnimatorState act(action, actionSeconds, false);
  // Exit time is a fraction of the state's length, so with actionSeconds at 2 the fade back starts
  // after 2 seconds.
  act.transitions.push_back(Platform::AnimatorTransition::AtExitTime("Idle", 1.0f, fade));
  return BaseLayerController({idle, act}, "Idle", {{action, Platform::AnimatorParameterType::Trigger}});
}

}  // namespace Vorn::Game::Levels::Common

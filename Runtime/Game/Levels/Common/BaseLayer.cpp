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

}  // namespace Vorn::Game::Levels::Common

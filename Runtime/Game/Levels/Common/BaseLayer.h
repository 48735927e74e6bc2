#pragma once
// The animator controllers level scenes build: one layer, named "base", holding the scene's states and
// starting in one of them, with the parameters its transitions read. The scene passes every state,
// length and parameter; this only puts them together.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Animation/AnimatorController.h"

namespace Vorn::Game::Levels::Common {

/// The name of the one layer level animators have.
inline constexpr const char* kBaseLayer = "base";

/// A controller of one layer, "base", with `states`, starting in `defaultState`, and `parameters`.
std::shared_ptr<Platform::AnimatorController> BaseLayerController(std::vector<Platform::AnimatorState> states,
                                                                  std::string defaultState,
                                                                  std::vector<Platform::AnimatorParameter> parameters = {});

/// "Idle" (`idleSeconds`, looping) and one `action` state (`actionSeconds`, played once) on the base
/// layer: a trigger of the action's name, or a cross-fade, enters the action in `fade` seconds, and at
/// its end it fades back to "Idle" as fast.
std::shared_ptr<Platform::AnimatorController> IdleAndActionController(const std::string& action, float idleSeconds,
                                                                      float actionSeconds, float fade);

}  // namespace Vorn::Game::Levels::Common

#pragma once
// The description an Animator plays: parameters, and layers of named states (length in seconds,
// loop flag, speed, events at normalized times, transitions on parameters). Scenes build one and
// hand it to their animators.

#include <string>
#include <utility>
#include <vector>

namespace Platform {

/// A call made when a state's normalized time passes `normalizedTime` (0 = start, 1 = end).
struct AnimationEvent {
  AnimationEvent() = default;
  AnimationEvent(float at, std::string function, int intValue = 0)
      : normalizedTime(at), functionName(std::move(function)), intParameter(intValue) {}

  float normalizedTime = 0;
  std::string functionName;
  int intParameter = 0;
  float floatParameter = 0;
  std::string stringParameter;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  AnimatorParameter() = default;
  AnimatorParameter(std::string parameterName, AnimatorParameterType parameterType)
      : name(std::move(parameterName)), type(parameterType) {}

  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  AnimatorCondition() = default;
  AnimatorCondition(Mode conditionMode, std::string parameterName, float value = 0)
      : mode(conditionMode), parameter(std::move(parameterName)), threshold(value) {}

  Mode mode = Mode::If;
  std::string parameter;
  float threshold = 0;
};

/// Leaves the state it belongs to (or any state, in a layer's anyState list) when every condition
/// holds and, with an exit time, once the state's normalized time has reached it. Triggers named in
/// the conditions are used up. `duration` is a fraction of the source state's length.
struct AnimatorTransition {
  AnimatorTransition() = default;
  /// A transition on conditions.
  AnimatorTransition(std::string to, std::vector<AnimatorCondition> when, float blend = 0)
      : destination(std::move(to)), conditions(std::move(when)), duration(blend) {}
  /// A transition once the source reaches `at` (normalized time).
  static AnimatorTransition AtExitTime(std::string to, float at = 1, float blend = 0) {
    AnimatorTransition t(std::move(to), {}, blend);
    t.hasExitTime = true;
    t.exitTime = at;
    return t;
  }

  std::string destination;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;
};

struct AnimatorState {
  AnimatorState() = default;
  AnimatorState(std::string stateName, float seconds = 1, bool loops = false)
      : name(std::move(stateName)), length(seconds), loop(loops) {}

  std::string name;
  float length = 1;
  bool loop = false;
  float speed = 1;
  /// When set, the float parameter of that name multiplies the speed.
  std::string speedParameter;
  std::vector<AnimationEvent> events;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;
  /// The state entered at start; the first state when empty.
  std::string defaultState;
  float weight = 1;
  std::vector<AnimatorTransition> anyState;
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
};

}  // namespace Platform

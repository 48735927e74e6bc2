#pragma once
// Plays an AnimatorController on a scene object: one current state per layer, advanced every frame
// at the update stage by the frame's scaled time (or unscaled, if asked) times `speed`. States start
// by name or hash with Play, or blend in with CrossFade, whose length is a fraction of the current
// state's length. Parameters drive the controller's transitions; animation events go to the
// object's AnimationEventReceiver components and to the event listener. Look-at weight and
// position are kept for whoever draws the character.

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Platform/Animation/AnimatorController.h"
#include "Platform/Animation/PlayingState.h"
#include "Platform/Scene/Component.h"

namespace Platform {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
 public:
  static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

  /// The hash the animator uses for state and parameter names.
  static int StringToHash(const std::string& name);

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  /// Sets the controller; every layer enters its default state and parameters take their defaults.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return description.get(); }

  float speed() const { return playbackSpeed; }
  void SetSpeed(float value) { playbackSpeed = value; }
  AnimatorUpdateMode updateMode() const { return mode; }
  void SetUpdateMode(AnimatorUpdateMode value) { mode = value; }

  /// Starts a state now. `layer` -1 takes the first layer that has it. With no `normalizedTime`
  /// a state that is already playing goes on; otherwise it starts from that time (0 = start).
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = kNoTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = kNoTime);
  /// Blends into a state over `normalizedTransitionDuration` times the current state's length.
  void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kNoTime);
  void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kNoTime);
  /// The same with the blend length in seconds.
  void CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer = -1,
                            float normalizedTimeOffset = kNoTime);

  PlayingState CurrentStateNow(int layer) const;
  /// The state being blended into, or an empty info.
  PlayingState NextStateNow(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, int stateHash) const;
  int layerCount() const { return static_cast<int>(layers.size()); }
  int GetLayerIndex(const std::string& layerName) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  /// A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  bool IsTriggerSet(const std::string& name) const;

  /// Head look-at, as the engine's inverse kinematics would take it.
  void SetLookAtWeight(float weight) { lookAtWeight = weight; }
  void SetLookAtPosition(const glm::vec3& position) { lookAtPosition = position; }
  float GetLookAtWeight() const { return lookAtWeight; }
  glm::vec3 GetLookAtPosition() const { return lookAtPosition; }

  /// Also told of every animation event (besides the object's receivers).
  void SetEventListener(std::function<void(const AnimationEvent&)> listener) { eventListener = std::move(listener); }

  /// Moves every layer on by `seconds` of animation time (the frame loop calls it with the frame's
  /// delta times `speed`); evaluates transitions and fires the events passed.
  void Advance(float seconds);

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  struct Playing {
    int state = -1;
    float time = 0;  // seconds into the state
  };
  struct LayerState {
    Playing current;
    Playing next;
    bool blending = false;
    float blendLength = 0;
    float blendElapsed = 0;
    float weight = 1;
  };
  struct Param {
    AnimatorParameterType type = AnimatorParameterType::Float;
    float f = 0;
    int i = 0;
    bool b = false;
  };

  const AnimatorState* StateAt(int layer, int state) const;
  int FindState(int layer, int hash) const;
  /// The layer to use for `hash` (`layer` itself, or the first that has it); -1 when none has it.
  int ResolveLayer(int hash, int layer) const;
  float StateSpeed(const AnimatorState& state) const;
  PlayingState Info(int layer, const Playing& p) const;
  void StartBlend(int layer, int hash, float seconds, float normalizedTimeOffset);
  bool ConditionsHold(const std::vector<AnimatorCondition>& conditions) const;
  void UseTriggers(const std::vector<AnimatorCondition>& conditions);
  bool TryTransitions(int layer);
  void Run(int layer, Playing& p, float seconds, std::vector<AnimationEvent>& fired);
  void Deliver(const std::vector<AnimationEvent>& fired);
  Param& ParamFor(int id, AnimatorParameterType type);

  std::shared_ptr<const AnimatorController> description;
  std::vector<LayerState> layers;
  std::vector<std::vector<int>> stateHashes;
  std::map<int, Param> params;
  float playbackSpeed = 1;
  AnimatorUpdateMode mode = AnimatorUpdateMode::Normal;
  float lookAtWeight = 0;
  glm::vec3 lookAtPosition{0};
  std::function<void(const AnimationEvent&)> eventListener;
};

}  // namespace Platform

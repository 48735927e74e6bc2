/*
 * Runs animation states as plain clocks, without touching a pose. Live animators sit in one shared
 * registry whose frame hook exists while the registry has entries; each frame the hook passes
 * scaled or unscaled time to Advance. There every layer first looks for a transition, then moves
 * its state's time on and gathers the events passed, which are delivered after the last layer.
 * Play, the cross-fades and the transitions all change a layer's current state or its blend, and
 * names are compared by hash.
 */
#include "Platform/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Platform/Animation/AnimationEventReceiver.h"
#include "Platform/Log/Fence.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Time/Time.h"

namespace Platform {
namespace {

// Every live animator, advanced once a frame at the update stage while there is any.
struct Registry {
  std::vector<Ref<Animator>> animators;
  // 0 stands for no hook.
  Player::HookId hook = 0;
  bool advancing = false;  // while AdvanceAll walks the list, a leaving animator only empties its entry
  bool left = false;       // an entry was emptied during AdvanceAll
};

Registry& R() {
  static Registry* r = new Registry();  // never destroyed: scenes torn down at exit still unregister
  return *r;
}

// Erasing shifts the later entries, so this must not run while AdvanceAll walks the list. With the
// last animator gone the frame hook goes too, and OnCreated adds it again.
void DropLeft() {
  auto& list = R().animators;
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Animator>& r) { return !r; }), list.end());
  if (list.empty() && R().hook != 0) {
    Player::RemoveHook(R().hook);
    R().hook = 0;
  }
}

// Advances the animators registered when it starts (one added meanwhile waits for the next frame).
void AdvanceAll() {
  Registry& r = R();
  const std::size_t count = r.animators.size();
  r.advancing = true;
  // Walks by index because an animator created during Advance is appended to this vector, and
  // growth may move its storage and invalidate iterators.
  for (std::size_t i = 0; i < count; ++i) {
    Animator* a = r.animators[i].get();
    if (!a || !a->isActiveAndEnabled()) continue;
    const float dt = a->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Fence([&] { a->Advance(dt * a->speed()); });
  }
  r.advancing = false;
  if (r.left) {
    r.left = false;
    DropLeft();
  }
}

// The whole part counts finished passes: 3 seconds into a 2 second state gives 1.5. A state
// without length reads 0 at its start and 1 as soon as time has passed, which avoids dividing by
// zero.
float Normalized(float time, float length) {
  if (length > 0) return time / length;
  return time > 0 ? 1.0f : 0.0f;
}

// Only negative infinity means that no time was given; a finite negative value is taken as a real
// time.
bool IsNoTime(float t) { return std::isinf(t) && t < 0; }

}  // namespace

// An empty info, as returned for a missing state, matches no name, not even an empty one.
bool PlayingState::IsName(const std::string& stateName) const { return !name.empty() && name == stateName; }

// 32-bit FNV-1a over the name's bytes. The arithmetic is unsigned so that it wraps by definition;
// the returned int may be negative, so a negative id is no sign of an error.
int Animator::StringToHash(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// Starts from nothing: running blends, parameter values and layer weights set earlier are lost.
// With a null controller there are no layers, so lookups give their fallbacks and Advance does
// nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  description = std::move(controller);
  layers.clear();
  stateHashes.clear();
  params.clear();
  if (!description) return;
  for (const auto& p : description->parameters) {
    Param& slot = params[StringToHash(p.name)];
    slot.type = p.type;
    slot.f = p.defaultFloat;
    slot.i = p.defaultInt;
    // A trigger starts unset, whatever default its description carries.
    slot.b = p.type == AnimatorParameterType::Bool && p.defaultBool;
  }
  for (const auto& layer : description->layers) {
    std::vector<int> hashes;
    // The first state is the fallback when no default is named or no state bears that name; -1
    // marks a layer without states.
    int start = layer.states.empty() ? -1 : 0;
    for (size_t i = 0; i < layer.states.size(); ++i) {
      hashes.push_back(StringToHash(layer.states[i].name));
      if (!layer.defaultState.empty() && layer.states[i].name == layer.defaultState) start = static_cast<int>(i);
    }
    // stateHashes, layers and the description's layers share one index, so they must be filled and
    // cleared together.
    stateHashes.push_back(std::move(hashes));
    LayerState state;
    state.current.state = start;
    state.weight = layer.weight;
    layers.push_back(state);
  }
}

// The bounds check the other methods lean on: -1 or any index out of range gives null. The pointer
// leads into the controller's own data, so it is good only while that controller lives.
const AnimatorState* Animator::StateAt(int layer, int state) const {
  if (!description || layer < 0 || layer >= layerCount()) return nullptr;
  const auto& states = description->layers[static_cast<size_t>(layer)].states;
  if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
  return &states[static_cast<size_t>(state)];
}

int Animator::FindState(int layer, int hash) const {
  if (layer < 0 || layer >= layerCount()) return -1;
  const auto& hashes = stateHashes[static_cast<size_t>(layer)];
  auto it = std::find(hashes.begin(), hashes.end(), hash);
  return it == hashes.end() ? -1 : static_cast<int>(it - hashes.begin());
}

int Animator::ResolveLayer(int hash, int layer) const {
  if (layer >= 0) return FindState(layer, hash) >= 0 ? layer : -1;
  for (int i = 0; i < layerCount(); ++i) {
    if (FindState(i, hash) >= 0) return i;
  }
  return -1;
}

bool Animator::HasState(int layer, int stateHash) const { return FindState(layer, stateHash) >= 0; }

int Animator::GetLayerIndex(const std::string& layerName) const {
  if (!description) return -1;
  for (int i = 0; i < layerCount(); ++i) {
    if (description->layers[static_cast<size_t>(i)].name == layerName) return i;
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < layerCount()) layers[static_cast<size_t>(layer)].weight = weight;
}

// The parameter scales the state's own speed: 2 with a parameter of 0.5 runs at 1. A parameter
// that was never set reads 0 and holds the state still.
float Animator::StateSpeed(const AnimatorState& state) const {
  float s = state.speed;
  if (!state.speedParameter.empty()) s *= GetFloat(state.speedParameter);
  return s;
}

PlayingState Animator::Info(int layer, const Playing& p) const {
  PlayingState info;
  const AnimatorState* s = StateAt(layer, p.state);
  if (!s) return info;
  info.name = s->name;
  info.shortNameHash = stateHashes[static_cast<size_t>(layer)][static_cast<size_t>(p.state)];
  info.normalizedTime = Normalized(p.time, s->length);
  info.length = s->length;
  info.loop = s->loop;
  info.speed = StateSpeed(*s);
  return info;
}

PlayingState Animator::CurrentStateNow(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return Info(layer, layers[static_cast<size_t>(layer)].current);
}

PlayingState Animator::NextStateNow(int layer) const {
  // `next` keeps its old contents after a blend has ended, so it counts only while the layer is
  // blending.
  if (!IsInTransition(layer)) return {};
  return Info(layer, layers[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers[static_cast<size_t>(layer)].blending;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  const int li = ResolveLayer(stateHash, layer);
  if (li < 0) {
    Log::Warning("Animator.GotoState: State could not be found");
    return;
  }
  LayerState& l = layers[static_cast<size_t>(li)];
  const int state = FindState(li, stateHash);
  if (IsNoTime(normalizedTime)) {
    // The state is already being blended in: the blend ends at once and the state keeps the time
    // it has reached.
    if (l.blending && l.next.state == state) {
      l.current = l.next;
      l.blending = false;
      return;
    }
    // Without a blend, asking for the running state changes nothing. If the layer is blending away
    // from it, the call goes on below, drops the blend and restarts the state at 0.
    if (!l.blending && l.current.state == state) return;
    normalizedTime = 0;
  }
  l.blending = false;
  l.current.state = state;
  // Times are stored in seconds: 0.25 of a 0.8 second state is 0.2.
  l.current.time = normalizedTime * StateAt(li, state)->length;
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
}

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset) {
  const int li = ResolveLayer(stateHash, layer);
  if (li < 0) {
    Log::Warning("Animator.GotoState: State could not be found");
    return;
  }
  const AnimatorState* current = StateAt(li, layers[static_cast<size_t>(li)].current.state);
  // The fraction is of the state being left, not the one entered: 0.25 from a 2 second state
  // blends for 0.5 seconds. With no current state the length is 0 and the switch is immediate.
  const float seconds = normalizedTransitionDuration * (current ? current->length : 0.0f);
  StartBlend(li, stateHash, seconds, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer, float normalizedTimeOffset) {
  const int hash = StringToHash(stateName);
  const int li = ResolveLayer(hash, layer);
  if (li < 0) {
    Log::Warning("Animator.GotoState: State could not be found");
    return;
  }
  StartBlend(li, hash, seconds, normalizedTimeOffset);
}

// Replaces a blend that is still running: `current` stays the state being left, while the target
// and the elapsed time start afresh.
void Animator::StartBlend(int layer, int hash, float seconds, float normalizedTimeOffset) {
  const int state = FindState(layer, hash);
  if (state < 0) return;
  LayerState& l = layers[static_cast<size_t>(layer)];
  const float offset = IsNoTime(normalizedTimeOffset) ? 0.0f : normalizedTimeOffset;
  l.next.state = state;
  l.next.time = offset * StateAt(layer, state)->length;
  // With no blend time, or nothing to blend from, the target becomes current straight away.
  if (seconds <= 0 || l.current.state < 0) {
    l.current = l.next;
    l.blending = false;
    return;
  }
  l.blending = true;
  l.blendLength = seconds;
  l.blendElapsed = 0;
}

// The type is set only when the parameter is new. A declared parameter keeps its type whichever
// setter is used, and that type decides how conditions read it.
Animator::Param& Animator::ParamFor(int id, AnimatorParameterType type) {
  auto [it, fresh] = params.try_emplace(id);
  if (fresh) it->second.type = type;
  return it->second;
}

void Animator::SetFloat(int id, float value) {
  Param& p = ParamFor(id, AnimatorParameterType::Float);
  p.f = value;
  // Both number fields are kept in step, so either getter works: after setting 2.7, GetInteger
  // gives 2, the fraction being cut off.
  p.i = static_cast<int>(value);
}

float Animator::GetFloat(int id) const {
  auto it = params.find(id);
  if (it == params.end()) return 0;
  return it->second.type == AnimatorParameterType::Int ? static_cast<float>(it->second.i) : it->second.f;
}

void Animator::SetInteger(int id, int value) {
  Param& p = ParamFor(id, AnimatorParameterType::Int);
  p.i = value;
  p.f = static_cast<float>(value);
}

int Animator::GetInteger(int id) const {
  auto it = params.find(id);
  return it == params.end() ? 0 : it->second.i;
}

void Animator::SetBool(int id, bool value) { ParamFor(id, AnimatorParameterType::Bool).b = value; }

bool Animator::GetBool(int id) const {
  auto it = params.find(id);
  return it != params.end() && it->second.b;
}

// Triggers use the same flag as bools; the type is what lets UseTriggers clear one and leave the
// other.
void Animator::SetTrigger(int id) { ParamFor(id, AnimatorParameterType::Trigger).b = true; }

void Animator::ResetTrigger(int id) { ParamFor(id, AnimatorParameterType::Trigger).b = false; }

bool Animator::IsTriggerSet(const std::string& name) const { return GetBool(StringToHash(name)); }

// All conditions must hold, and an empty list does. An unknown parameter counts as the float 0, so
// If fails on it and IfNot passes.
bool Animator::ConditionsHold(const std::vector<AnimatorCondition>& conditions) const {
  for (const auto& c : conditions) {
    const int id = StringToHash(c.parameter);
    auto it = params.find(id);
    const Param p = it == params.end() ? Param{} : it->second;
    const float value = p.type == AnimatorParameterType::Float ? p.f
                        : p.type == AnimatorParameterType::Int ? static_cast<float>(p.i)
                                                               : (p.b ? 1.0f : 0.0f);
    bool ok = false;
    switch (c.mode) {
      case AnimatorCondition::Mode::If:
        ok = value != 0;
        break;
      case AnimatorCondition::Mode::IfNot:
        ok = value == 0;
        break;
      case AnimatorCondition::Mode::Greater:
        ok = value > c.threshold;
        break;
      case AnimatorCondition::Mode::Less:
        ok = value < c.threshold;
        break;
      case AnimatorCondition::Mode::Equals:
        // Compared as rounded whole numbers: 2.4 equals 2, while 2.5 rounds up to 3.
        ok = std::lround(value) == std::lround(c.threshold);
        break;
      case AnimatorCondition::Mode::NotEqual:
        ok = std::lround(value) != std::lround(c.threshold);
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::UseTriggers(const std::vector<AnimatorCondition>& conditions) {
  for (const auto& c : conditions) {
    auto it = params.find(StringToHash(c.parameter));
    if (it != params.end() && it->second.type == AnimatorParameterType::Trigger) it->second.b = false;
  }
}

// Any-state transitions come before the current state's own, each group in listed order, and the
// first that passes wins. So a layer takes at most one transition per Advance.
bool Animator::TryTransitions(int layer) {
  const LayerState& l = layers[static_cast<size_t>(layer)];
  const AnimatorState* current = StateAt(layer, l.current.state);
  std::vector<const AnimatorTransition*> candidates;
  for (const auto& t : description->layers[static_cast<size_t>(layer)].anyState) candidates.push_back(&t);
  if (current) {
    for (const auto& t : current->transitions) candidates.push_back(&t);
  }
  for (const AnimatorTransition* t : candidates) {
    // With neither a condition nor an exit time there is nothing to wait for, and such a
    // transition is not taken.
    if (t->conditions.empty() && !t->hasExitTime) continue;
    if (!ConditionsHold(t->conditions)) continue;
    // An exitTime of 0.9 in a 2 second state opens at 1.8 seconds. Passes are counted on, so it
    // stays open in later loops.
    if (t->hasExitTime && (!current || Normalized(l.current.time, current->length) < t->exitTime)) continue;
    // Cleared only now that the transition is taken; a trigger whose transition still waits for
    // its exit time stays set.
    UseTriggers(t->conditions);
    StartBlend(layer, StringToHash(t->destination), t->duration * (current ? current->length : 0.0f), kNoTime);
    return true;
  }
  return false;
}

void Animator::Run(int layer, Playing& p, float seconds, std::vector<AnimationEvent>& fired) {
  const AnimatorState* s = StateAt(layer, p.state);
  if (!s) return;
  const float before = Normalized(p.time, s->length);
  p.time += seconds * StateSpeed(*s);
  const float after = Normalized(p.time, s->length);
  // Events fire on forward movement only; a state that stands still or runs backwards passes none.
  if (after <= before) return;
  for (const auto& e : s->events) {
    if (!s->loop) {
      // The start counts and the end does not, so an event exactly at `after` waits for the next
      // step and is not fired twice. The time is not held at 1, so an event at 1.0 is reached as
      // well.
      if (before <= e.normalizedTime && e.normalizedTime < after) fired.push_back(e);
      continue;
    }
    // Once per pass the time makes over the event's point.
    int guard = 0;
    // From 0.9 to 2.3 with an event at 0.5, the passes 0, 1 and 2 give 0.5, 1.5 and 2.5, of which
    // only 1.5 lies inside. The guard limits the work when one step covers a huge number of
    // passes.
    for (float k = std::floor(before); k <= std::floor(after) && guard < 10000; k += 1, ++guard) {
      const float at = k + e.normalizedTime;
      if (before <= at && at < after) fired.push_back(e);
    }
  }
}

void Animator::Advance(float seconds) {
  if (!description) return;
  std::vector<AnimationEvent> fired;
  for (int i = 0; i < layerCount(); ++i) {
    // No transition is looked for during a blend; one that starts here already moves on with this
    // same step.
    if (!layers[static_cast<size_t>(i)].blending) TryTransitions(i);
    LayerState& l = layers[static_cast<size_t>(i)];
    Run(i, l.current, seconds, fired);
    if (l.blending) {
      // Both states run during a blend, so events of the one being left still fire.
      Run(i, l.next, seconds, fired);
      l.blendElapsed += seconds;
      if (l.blendElapsed >= l.blendLength - 1e-6f) {
        // The time reached while blending is carried over, so the new state does not jump back.
        l.current = l.next;
        l.blending = false;
      }
    }
  }
  // Held back until the loop is done, because a handler may call Play or SetController and so
  // change the layers being walked.
  Deliver(fired);
}

void Animator::Deliver(const std::vector<AnimationEvent>& fired) {
  if (fired.empty()) return;
  // A copy of the component list, so that handlers which add or remove components do not disturb
  // the loop. For each event the listener comes first, then the receivers in component order; a
  // null entry fails the cast and is skipped.
  std::vector<Ref<Component>> receivers;
  if (sceneObject()) {
    for (const auto& c : sceneObject()->Components()) receivers.emplace_back(c.get());
  }
  for (const auto& e : fired) {
    if (eventListener) Fence([&] { eventListener(e); });
    for (const auto& ref : receivers) {
      if (auto* r = dynamic_cast<AnimationEventReceiver*>(ref.get())) Fence([&] { r->OnAnimationEvent(e); });
    }
  }
}

void Animator::OnCreated() {
  R().animators.emplace_back(this);
  if (R().hook == 0) R().hook = Player::AddHook(LoopStage::FrameStep, AdvanceAll);
}

void Animator::OnDestroyed() {
  for (auto& ref : R().animators) {
    if (ref.get() == this) ref = nullptr;
  }
  // During AdvanceAll the entry is only emptied and the flag set, since erasing would shift the
  // rest and leave its stored count too high. The list is then tidied at the end of that walk.
  if (R().advancing) {
    R().left = true;
  } else {
    DropLeft();
  }
}

}  // namespace Platform

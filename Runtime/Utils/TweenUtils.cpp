/*
 * Plays punch and shake effects and lets callers attach actions with a stored argument to a
 * tween's start and completion. Arguments and actions live in static maps keyed by tween id; the
 * setters fill them and Hook wires the tween's callbacks to look them up. Because the lookup
 * happens when the callback fires, argument and action can be set in either order. The tween's
 * kill callback erases its records.
 */
#include "Runtime/Utils/TweenUtils.h"

#include <memory>
#include <set>
#include <utility>

#include "Platform/Animation/Animator.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Time/Time.h"
#include "Platform/Tween/TransformTweens.h"

namespace Vorn::Utils {

using Platform::Tweening::Ease;

void TweenUtils::AllTweenRoots::KillAll() {
  Kill(rotationTween);
  Kill(positionTween);
  Kill(scaleTween);
}

void TweenUtils::AllTweenRoots::Kill(const Tween& twe) {
  // Tweens that are not active, such as those of a fresh record, are skipped.
  if (twe.IsActive()) twe.Kill(false);
}

std::map<const Platform::Transform*, TweenUtils::AllTweenRoots>& TweenUtils::PunchTweens() {
  static std::map<const Platform::Transform*, AllTweenRoots> records;
  return records;
}

std::map<unsigned long, std::any>& TweenUtils::TweenCallbackParams() {
  static std::map<unsigned long, std::any> records;
  return records;
}

std::map<unsigned long, TweenUtils::Routine>& TweenUtils::TweenOnCompleteWithParam() {
  static std::map<unsigned long, Routine> records;
  return records;
}

std::map<unsigned long, TweenUtils::Routine>& TweenUtils::TweenOnStartWithParam() {
  static std::map<unsigned long, Routine> records;
  return records;
}

std::map<unsigned long, TweenUtils::ParamAction>& TweenUtils::TweenOnCompletes() {
  static std::map<unsigned long, ParamAction> records;
  return records;
}

std::map<unsigned long, TweenUtils::ParamAction>& TweenUtils::TweenOnStarts() {
  static std::map<unsigned long, ParamAction> records;
  return records;
}

namespace {

// Ids of tweens whose callbacks are already wrapped.
std::set<unsigned long>& Hooked() {
  static std::set<unsigned long> ids;
  return ids;
}

void Forget(unsigned long id) {
  TweenUtils::TweenCallbackParams().erase(id);
  TweenUtils::TweenOnCompleteWithParam().erase(id);
  TweenUtils::TweenOnStartWithParam().erase(id);
  TweenUtils::TweenOnCompletes().erase(id);
  TweenUtils::TweenOnStarts().erase(id);
  // Clearing this mark with the other records lets the id be hooked again if it comes back.
  Hooked().erase(id);
}

void RunStored(const std::map<unsigned long, TweenUtils::ParamAction>& actions, unsigned long id) {
  const auto it = actions.find(id);
  if (it == actions.end() || !it->second) return;
  // Works on a copy: the action may kill its own tween, and Forget would then erase the stored
  // function while it runs.
  const TweenUtils::ParamAction action = it->second;
  const auto args = TweenUtils::TweenCallbackParams().find(id);
  // With no argument stored the action receives an empty std::any. A stored argument is copied
  // too, so it survives an erase during the call.
  action(args == TweenUtils::TweenCallbackParams().end() ? std::any{} : args->second);
}

// Chains the stored start and completion actions after the tween's own callbacks, once per tween,
// and forgets the tween's records when it is removed.
void Hook(const TweenUtils::Tween& twe) {
  auto core = twe.Core();
  // The insert fails for a tween already hooked; wrapping twice would run the stored actions
  // twice.
  if (!core || !Hooked().insert(twe.Id()).second) return;
  const unsigned long id = twe.Id();
  // `own` takes the existing callback before the assignment replaces it. A callback assigned to
  // the core later would drop this chain.
  core->onStart = [own = core->onStart, id] {
    if (own) own();
    RunStored(TweenUtils::TweenOnStarts(), id);
  };
  core->onComplete = [own = core->onComplete, id] {
    if (own) own();
    RunStored(TweenUtils::TweenOnCompletes(), id);
  };
  core->onKill = [own = core->onKill, id] {
    if (own) own();
    Forget(id);
  };
}

}  // namespace

void TweenUtils::PunchObject(Platform::Component* hostComponent, Platform::Transform* objTra) {
  if (!objTra) return;
  // The first punch of a transform creates its record; later ones find the previous tweens here
  // and kill them, so punches do not pile up.
  AllTweenRoots& roots = PunchTweens()[objTra];
  roots.KillAll();
  // The object's animator would fight the punch: it is switched off now, handed to the scale tween
  // and switched back on when that tween completes.
  Platform::Ref<Platform::Animator> animator(objTra->sceneObject()->Get<Platform::Animator>());
  if (animator) animator->SetEnabled(false);
  roots.rotationTween = Platform::Tweening::PunchRotation(objTra, {0, 0, 20}, 1.0f, 5, 1.0f).SetEase(Ease::OutElastic);
  roots.scaleTween =
      Platform::Tweening::PunchScale(objTra, glm::vec3(1.025f), 0.75f, 2, 0.5f).SetEase(Ease::OutElastic);
  // The animator is stored as a weak reference, so the tween does not depend on it staying alive.
  SetCallbackParams(roots.scaleTween, animator);
  SetCompleteWithParams(
      roots.scaleTween,
      [](const std::any& args) {
        // The type must match the stored one exactly; otherwise the cast gives null and nothing
        // happens.
        if (const auto* ref = std::any_cast<Platform::Ref<Platform::Animator>>(&args)) {
          if (Platform::Animator* a = ref->get()) a->SetEnabled(true);
        }
      },
      0.75f, hostComponent);
}

TweenUtils::Tween TweenUtils::SetCallbackParams(const Tween& twe, std::any args) {
  if (!twe.IsActive()) return twe;
  // A second call for the same tween replaces the earlier argument.
  TweenCallbackParams()[twe.Id()] = std::move(args);
  Hook(twe);
  return twe;
}

// The time and the component are not read: the action runs from the tween's own completion
// callback. An inactive tween is returned with nothing stored.
TweenUtils::Tween TweenUtils::SetCompleteWithParams(const Tween& twe, ParamAction action, float, Platform::Component*) {
  if (!twe.IsActive()) return twe;
  TweenOnCompletes()[twe.Id()] = std::move(action);
  Hook(twe);
  return twe;
}

TweenUtils::Tween TweenUtils::SetStartWithParams(const Tween& twe, ParamAction action, float, Platform::Component*) {
  if (!twe.IsActive()) return twe;
  TweenOnStarts()[twe.Id()] = std::move(action);
  Hook(twe);
  return twe;
}

void TweenUtils::StopVornTween(const Tween& twe, Platform::Component*) {
  const auto it = TweenOnCompleteWithParam().find(twe.Id());
  // Stopped before the kill, because the kill callback can erase this record and leave the
  // iterator invalid.
  if (it != TweenOnCompleteWithParam().end()) it->second.Stop();
  twe.Kill(false);
}

namespace {

// Draws points in the enclosing cube until one lies in the sphere, which keeps them evenly spread;
// (0.9, 0.9, 0) has squared length 1.62 and is drawn again. About half the draws are kept.
glm::vec3 InsideUnitSphere() {
  for (;;) {
    const glm::vec3 v(Platform::Random::Range(-1.0f, 1.0f), Platform::Random::Range(-1.0f, 1.0f),
                      Platform::Random::Range(-1.0f, 1.0f));
    if (glm::dot(v, v) <= 1) return v;
  }
}

}  // namespace

TweenUtils::Routine TweenUtils::ObjectShake(Platform::Component* host, Platform::Transform* shakeO,
                                            float _delayBetweenShakes, float _distance, float _time,
                                            std::function<void()> _OnComplete) {
  struct State {
    bool begun = false;
    glm::vec3 start{0};
    float timer = 0;
    // Negative means no pause is pending.
    double waitUntil = -1;
  };
  auto state = std::make_shared<State>();
  Platform::Ref<Platform::Transform> target(shakeO);
  return Routine::Start(
      Platform::Ref<Platform::Object>(host),
      [state, target, _delayBetweenShakes, _distance, _time, onComplete = std::move(_OnComplete)]() -> bool {
        if (!target) return true;
        if (!state->begun) {
          state->begun = true;
          state->start = target->position();
        }
        if (state->waitUntil >= 0) {
          if (Platform::Time::time() + 1e-6 < state->waitUntil) return false;
          state->waitUntil = -1;
        }
        if (state->timer < _time) {
          // Only frames that move the object count, not the pauses. With _time 1, frames of 0.25 s
          // and pauses of 0.5 s there are four jolts, and the shake ends after about 2 s.
          state->timer += Platform::Time::deltaTime();
          // Each offset starts from the saved position, so the object never strays further than
          // _distance from it.
          target->SetPosition(state->start + InsideUnitSphere() * _distance);
          if (_delayBetweenShakes > 0) state->waitUntil = Platform::Time::time() + _delayBetweenShakes;
          return false;
        }
        // Back to the exact start before the completion action, which therefore sees the object at
        // rest.
        target->SetPosition(state->start);
        if (onComplete) onComplete();
        return true;
      });
}

}  // namespace Vorn::Utils

/*
 * Stores and blends poses, maps between canvas and world space, and runs timed moves, turns and
 * scalings as per-frame routines. Apart from ShakeSign, which has its own loop, the timed
 * functions fill a Timed plan with closures and hand it to RunTimed. RunTimed waits, lets begin
 * read the start value, calls set once a frame and ends with finish. Start values sit behind
 * shared pointers, so what begin writes is what set later reads. The closures may use a raw object
 * pointer because RunTimed checks a weak reference to the object before it calls them.
 */
#include "Runtime/Utils/TransformUtils.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "Platform/Render/Plane.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Time/Time.h"

namespace Vorn::Utils {

using Platform::Transform;
using PRV = TransformUtils::PositionRotationValues;

PRV::PositionRotationValues(const Transform& refItem, bool isLocal)
    : Position(isLocal ? refItem.localPosition() : refItem.position()),
      Rotation(isLocal ? refItem.localEulerAngles() : refItem.eulerAngles()) {}

void PRV::ReSetTransformValues(Transform* refItem, bool islocal) const {
  if (!refItem) return;
  // The stored angles are converted once, so both branches apply the same quaternion.
  const glm::quat rotation = Transform::Euler(Rotation);
  if (islocal) {
    refItem->SetLocalPosition(Position);
    refItem->SetLocalRotation(rotation);
  } else {
    refItem->SetPosition(Position);
    refItem->SetRotation(rotation);
  }
}

std::string PRV::ToString() const {
  // Two fixed decimals per component: (1, 2.5, 0) becomes "(1.00, 2.50, 0.00)".
  auto text = [](const glm::vec3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); };
  return fmt::format("Position: {}, Rotation: {}", text(Position), text(Rotation));
}

PRV PRV::Lerp(const PRV& from, const PRV& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The angles do not wrap: blending 350 and 10 degrees at t = 0.5 gives 180, not 0.
  return {glm::mix(from.Position, to.Position, t), glm::mix(from.Rotation, to.Rotation, t)};
}

PRV PRV::Lerp(const PRV& from, const PRV&, const PRV& to, float t) {
  // Shifts the range [-1, 1] onto the [0, 1] that the two-pose blend takes: t = -1 gives 0
  // (`from`), 0 gives 0.5, 0.5 gives 0.75 and 1 gives 1 (`to`).
  return Lerp(from, to, (std::clamp(t, -1.0f, 1.0f) + 1) / 2);
}

Platform::Ref<Platform::Camera> TransformUtils::_camera;

Platform::UI::RectTransform* TransformUtils::GetRectTransform(const Transform* tra) {
  return tra ? tra->sceneObject()->Get<Platform::UI::RectTransform>() : nullptr;
}

Platform::Camera* TransformUtils::MainCamera() {
  // A failed lookup is not remembered: while the reference is empty each call asks again, so a
  // camera that appears later is still found.
  if (!_camera) _camera = Platform::Camera::main();
  return _camera.get();
}

// Casts the camera's ray through the element's pivot onto the element's plane and keeps x and y of
// the hit. A null element gives (0, 0), the same value as a missed plane, so callers cannot tell
// the two apart from the result.
glm::vec2 TransformUtils::GetWorldPositionOfCanvasElement(const Platform::UI::RectTransform* element) {
  if (!element) return {0, 0};
  const glm::vec2 screenPoint = element->ScreenPosition();
  const Platform::Camera* camera = MainCamera();
  if (!camera) return screenPoint;
  const Transform* t = element->transform();
  // The plane comes from the element's own transform, so turning or moving the element changes the
  // depth at which the ray is cut.
  const Platform::Plane plane(t->forward(), t->position());
  const Platform::Ray ray = camera->ScreenPointToRay(screenPoint);
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return {0, 0};
  // `enter` is how far along the ray the plane lies. A ray from (2, 3, -10) along +z meets the
  // plane z = 0 at 10, which gives (2, 3).
  const glm::vec3 hit = ray.GetPoint(enter);
  return {hit.x, hit.y};
}

glm::vec3 TransformUtils::GetCanvasPositionOfWorldObject(const Platform::Camera& cam, const glm::vec3& position) {
  return cam.WorldToScreenPoint(position);
}

// Changes the active flag of the children's objects and leaves the parent's own flag as it is; a
// null parent is ignored.
void TransformUtils::SetChildrenStatus(Transform* parent, bool isActive) {
  if (!parent) return;
  const auto children = parent->Children();
  for (Transform* child : children) child->sceneObject()->SetActive(isActive);
}

// The z of the first vector passes through unchanged: (1, 2, 3) plus (10, 20) gives (11, 22, 3).
glm::vec3 TransformUtils::SumVector2(const glm::vec3& currentV3, const glm::vec2& otherV2) {
  return {currentV3.x + otherV2.x, currentV3.y + otherV2.y, currentV3.z};
}

namespace {

// Reads the whole position, replaces one component (0 = x, 1 = y, 2 = z) and writes it back, so
// the other two keep their current values. `t` must not be null.
void SetWorldAxis(Transform* t, int axis, float value) {
  glm::vec3 p = t->position();
  p[axis] = value;
  t->SetPosition(p);
}

// The same read, replace and write in the parent's space; under a moved or rotated parent the
// result differs from SetWorldAxis.
void SetLocalAxis(Transform* t, int axis, float value) {
  glm::vec3 p = t->localPosition();
  p[axis] = value;
  t->SetLocalPosition(p);
}

}  // namespace

void TransformUtils::SetGlobalPosX(Transform* t, float value) { SetWorldAxis(t, 0, value); }
void TransformUtils::SetGlobalPosY(Transform* t, float value) { SetWorldAxis(t, 1, value); }
void TransformUtils::SetGlobalPosZ(Transform* t, float value) { SetWorldAxis(t, 2, value); }
void TransformUtils::SetLocalPosX(Transform* t, float value) { SetLocalAxis(t, 0, value); }
void TransformUtils::SetLocalPosY(Transform* t, float value) { SetLocalAxis(t, 1, value); }
void TransformUtils::SetLocalPosZ(Transform* t, float value) { SetLocalAxis(t, 2, value); }

glm::vec3 TransformUtils::SetToV3(const glm::vec2& currentV) { return {currentV.x, currentV.y, 0}; }

namespace {

using Action = TransformUtils::Action;
using Platform::Tweening::Routine;

// Normalised blend the shortest way round, t clamped to [0, 1].
glm::quat Nlerp(const glm::quat& a, glm::quat b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // A quaternion and its negation are the same rotation. With a negative dot product the direct
  // blend would take the long way round, and for b = -a it would reach zero length at t = 0.5;
  // flipping b avoids both.
  if (glm::dot(a, b) < 0) b = -b;
  // The weighted sum of two unit quaternions is usually shorter than 1, so it is scaled back to a
  // valid rotation.
  return glm::normalize(a * (1 - t) + b * t);
}

// What a timed routine does; the caller fills the value parts.
struct Timed {
  float delay = 0;  // 0: no wait
  float animTime = 0;
  // False for the rotation-only routines, which take no start action.
  bool runsStart = true;
  // Runs once, after the wait, so changes made to the object during the delay count towards the
  // start value.
  std::function<bool()> begin;             // reads the start values; false ends the routine
  // Receives elapsed / animTime, which stays below 1; the end value is left to `finish`.
  std::function<void(float)> set;          // sets the value for a fraction of the time
  std::function<void()> finish;            // sets the exact target
  Action onStart, onUpdate, onComplete;
};

// Turns a plan into a routine whose function is called again in later frames while it returns
// false and is over once it returns true. The phase goes from Init through Waiting to Running, or
// straight from Init to Running when there is no delay.
Routine RunTimed(Platform::Component* host, Transform* obj, Timed plan) {
  enum class Phase { Init, Waiting, Running };
  struct State {
    Phase phase = Phase::Init;
    double waitUntil = 0;
    float elapsed = 0;
  };
  // The state is shared because the lambda is const and may be copied as a function object; each
  // copy then advances the same phase and elapsed time.
  auto state = std::make_shared<State>();
  Platform::Ref<Transform> target(obj);
  return Routine::Start(Platform::Ref<Platform::Object>(host), [state, target, plan = std::move(plan)]() -> bool {
    // Checked before any closure runs, since most of them hold the object as a raw pointer.
    if (!target) return true;
    if (state->phase == Phase::Init && plan.delay > 0) {
      // Keeps an absolute end time rather than a countdown, so the length of single frames does
      // not add up to an error.
      state->waitUntil = Platform::Time::time() + plan.delay;
      state->phase = Phase::Waiting;
      return false;
    }
    // The small tolerance lets a wait end in the frame that reaches its time even if rounding
    // leaves the clock a hair short.
    if (state->phase == Phase::Waiting && Platform::Time::time() + 1e-6 < state->waitUntil) return false;
    if (state->phase != Phase::Running) {
      state->phase = Phase::Running;
      // A false result ends the routine before the start action, so neither the start nor the
      // completion action runs.
      if (!plan.begin()) return true;
      if (plan.runsStart && plan.onStart) plan.onStart();
      // The start action may have destroyed the object, and the code below goes on to use it in
      // the same call.
      if (!target) return true;
    }
    // With an animTime of 0 this block is skipped: there is no division by zero, and the target is
    // set in the same call that ran `begin`.
    if (state->elapsed < plan.animTime) {
      plan.set(state->elapsed / plan.animTime);
      if (plan.onUpdate) plan.onUpdate();
      // Time is added after the value is set, so the first frame shows fraction 0. With animTime 1
      // and frames of 0.25 s, the fractions are 0, 0.25, 0.5 and 0.75, and the fifth call
      // finishes.
      state->elapsed += Platform::Time::deltaTime();
      return false;
    }
    // Sets the target outright, since the last blended fraction falls short of 1; completion runs
    // afterwards and so sees the final value.
    plan.finish();
    if (plan.onComplete) plan.onComplete();
    return true;
  });
}

struct Pose {
  glm::vec3 position{0};
  // Identity rotation; glm's constructor takes w first.
  glm::quat rotation{1, 0, 0, 0};
};

glm::vec3 PositionOf(const Transform* t, bool local) { return local ? t->localPosition() : t->position(); }
glm::quat RotationOf(const Transform* t, bool local) { return local ? t->localRotation() : t->rotation(); }

// Writes only the parts whose pointer is not null, so a pure move leaves the rotation alone and a
// pure turn leaves the position alone.
void SetPose(Transform* t, const glm::vec3* position, const glm::quat* rotation, bool local) {
  if (position) {
    if (local) {
      t->SetLocalPosition(*position);
    } else {
      t->SetPosition(*position);
    }
  }
  if (rotation) {
    if (local) {
      t->SetLocalRotation(*rotation);
    } else {
      t->SetRotation(*rotation);
    }
  }
}

// Position and rotation together towards a pose, the fraction passed through `shape` first.
Routine MoveAndTurn(Platform::Component* host, Transform* obj, glm::vec3 point, glm::quat rotation, float animTime,
                    float delay, Action onStart, Action onComplete, Action onUpdate, bool local,
                    std::function<float(float)> shape) {
  // Filled by `begin` and read by `set`; a plain captured copy would keep the default pose.
  auto start = std::make_shared<Pose>();
  Timed plan;
  plan.delay = delay;
  plan.animTime = animTime;
  plan.begin = [obj, start, local] {
    *start = {PositionOf(obj, local), RotationOf(obj, local)};
    return true;
  };
  plan.set = [obj, start, point, rotation, local, shape](float f) {
    // An empty `shape` means a linear blend.
    const float k = shape ? shape(f) : f;
    // The shaped fraction is clamped here and again inside Nlerp, so a curve that overshoots, say
    // to 1.1, holds the object at the target instead of passing it.
    const glm::vec3 p = glm::mix(start->position, point, std::clamp(k, 0.0f, 1.0f));
    const glm::quat q = Nlerp(start->rotation, rotation, k);
    SetPose(obj, &p, &q, local);
  };
  plan.finish = [obj, point, rotation, local] { SetPose(obj, &point, &rotation, local); };
  plan.onStart = std::move(onStart);
  plan.onUpdate = std::move(onUpdate);
  plan.onComplete = std::move(onComplete);
  return RunTimed(host, obj, std::move(plan));
}

}  // namespace

TransformUtils::Routine TransformUtils::MoveTo(Platform::Component* host, Transform* obj,
                                               const glm::vec3& _movementPoint, float _animTime,
                                               float _delayBeforeStart, Action _OnStart, Action _OnComplete,
                                               Action _OnUpdate, bool _isLocal) {
  auto start = std::make_shared<glm::vec3>(0);
  // Copied out of the reference parameter, because the closures run long after this call has
  // returned.
  const glm::vec3 point = _movementPoint;
  Timed plan;
  plan.delay = _delayBeforeStart;
  plan.animTime = _animTime;
  // Start and target must be in the same space, so the local flag that picks the reading here also
  // picks the setter in `set` and `finish`.
  plan.begin = [obj, start, _isLocal] {
    *start = PositionOf(obj, _isLocal);
    return true;
  };
  plan.set = [obj, start, point, _isLocal](float f) {
    const glm::vec3 p = glm::mix(*start, point, std::clamp(f, 0.0f, 1.0f));
    SetPose(obj, &p, nullptr, _isLocal);
  };
  plan.finish = [obj, point, _isLocal] { SetPose(obj, &point, nullptr, _isLocal); };
  plan.onStart = std::move(_OnStart);
  plan.onUpdate = std::move(_OnUpdate);
  plan.onComplete = std::move(_OnComplete);
  return RunTimed(host, obj, std::move(plan));
}

TransformUtils::Routine TransformUtils::MoveToRectTranform(Platform::Component* host, Platform::UI::RectTransform* obj,
                                                           const glm::vec2& _movementPoint, float _animTime,
                                                           float _delayBeforeStart, Action _OnStart,
                                                           Action _OnComplete, Action _OnUpdate) {
  // A null rectangle gives an empty routine; its transform is needed further down.
  if (!obj) return {};
  // The rectangle is held weakly: it can be removed from its object while the move runs.
  const Platform::Ref<Platform::UI::RectTransform> rect(obj);
  auto start = std::make_shared<glm::vec2>(0);
  const glm::vec2 point = _movementPoint;
  Timed plan;
  plan.delay = _delayBeforeStart;
  plan.animTime = _animTime;
  // RunTimed watches only the transform, so the rectangle needs its own check. If it is gone by
  // the time the wait ends, the routine stops without running any action.
  plan.begin = [rect, start] {
    if (!rect) return false;
    *start = rect->anchoredPosition();
    return true;
  };
  plan.set = [rect, start, point](float f) {
    if (rect) rect->SetAnchoredPosition(glm::mix(*start, point, std::clamp(f, 0.0f, 1.0f)));
  };
  // If the rectangle vanishes during the move, the writes are skipped but time runs on and the
  // completion action still runs.
  plan.finish = [rect, point] {
    if (rect) rect->SetAnchoredPosition(point);
  };
  plan.onStart = std::move(_OnStart);
  plan.onUpdate = std::move(_OnUpdate);
  plan.onComplete = std::move(_OnComplete);
  return RunTimed(host, obj->transform(), std::move(plan));
}

TransformUtils::Routine TransformUtils::RotateTo(Platform::Component* host, Transform* obj,
                                                 const glm::vec3& _rotateTo, float _animTime, Action _OnComplete,
                                                 Action _OnUpdate, bool _islocal) {
  auto start = std::make_shared<glm::quat>(1, 0, 0, 0);
  // The target angles become a quaternion, so the turn follows the shorter arc: from 350 to 10
  // degrees about one axis it turns 20 degrees, not 340.
  const glm::quat end = Transform::Euler(_rotateTo);
  Timed plan;
  plan.animTime = _animTime;
  plan.runsStart = false;
  plan.begin = [obj, start, _islocal] {
    *start = Transform::Euler(_islocal ? obj->localEulerAngles() : obj->eulerAngles());
    return true;
  };
  plan.set = [obj, start, end, _islocal](float f) {
    const glm::quat q = Nlerp(*start, end, f);
    SetPose(obj, nullptr, &q, _islocal);
  };
  plan.finish = [obj, end, _islocal] { SetPose(obj, nullptr, &end, _islocal); };
  plan.onUpdate = std::move(_OnUpdate);
  plan.onComplete = std::move(_OnComplete);
  return RunTimed(host, obj, std::move(plan));
}

TransformUtils::Routine TransformUtils::MoveRotateTo(Platform::Component* host, Transform* obj,
                                                     const glm::vec3& _movementPoint, const glm::vec3& _rotateTo,
                                                     float _animTime, float _delayBeforeStart, Action _OnStart,
                                                     Action _OnComplete, Action _OnUpdate, bool _isLocal) {
  // No shape function: both blends follow time linearly.
  return MoveAndTurn(host, obj, _movementPoint, Transform::Euler(_rotateTo), _animTime, _delayBeforeStart,
                     std::move(_OnStart), std::move(_OnComplete), std::move(_OnUpdate), _isLocal, nullptr);
}

TransformUtils::Routine TransformUtils::MoveRotateToEased(Platform::Component* host, Transform* obj,
                                                          const glm::vec3& _movementPoint,
                                                          const glm::vec3& _rotateTo, float _animTime,
                                                          float _delayBeforeStart, Action _OnStart,
                                                          Action _OnComplete, Action _OnUpdate, bool _isLocal,
                                                          Tool::EasingFunction::Ease easingType) {
  // The curve is looked up once here and captured, then evaluated each frame between 0 and 1.
  const auto curve = Tool::EasingFunction::GetEasingFunction(easingType);
  return MoveAndTurn(host, obj, _movementPoint, Transform::Euler(_rotateTo), _animTime, _delayBeforeStart,
                     std::move(_OnStart), std::move(_OnComplete), std::move(_OnUpdate), _isLocal,
                     [curve](float f) { return curve(0, 1, f); });
}

TransformUtils::Routine TransformUtils::ScaleTo(Platform::Component* host, Transform* obj,
                                                const glm::vec3& _scaleAmount, float _animTime,
                                                float _delayBeforeStart, Action _OnStart, Action _OnComplete,
                                                Action _OnUpdate) {
  auto start = std::make_shared<glm::vec3>(1);
  const glm::vec3 end = _scaleAmount;
  Timed plan;
  plan.delay = _delayBeforeStart;
  plan.animTime = _animTime;
  plan.begin = [obj, start] {
    *start = obj->localScale();
    return true;
  };
  plan.set = [obj, start, end](float f) { obj->SetLocalScale(glm::mix(*start, end, std::clamp(f, 0.0f, 1.0f))); };
  // Sets the scale directly, as SetPose covers only position and rotation.
  plan.finish = [obj, end] { obj->SetLocalScale(end); };
  plan.onStart = std::move(_OnStart);
  plan.onUpdate = std::move(_OnUpdate);
  plan.onComplete = std::move(_OnComplete);
  return RunTimed(host, obj, std::move(plan));
}

TransformUtils::Routine TransformUtils::RotateToWithQuaternion(Platform::Component* host, Transform* obj,
                                                               const glm::quat& _rotateTo, float _animTime,
                                                               Action _OnComplete, Action _OnUpdate) {
  auto start = std::make_shared<glm::quat>(1, 0, 0, 0);
  // Normalised up front because both the blend and the final assignment need a unit quaternion,
  // and callers may pass any length.
  const glm::quat end = glm::normalize(_rotateTo);
  Timed plan;
  plan.animTime = _animTime;
  plan.runsStart = false;
  plan.begin = [obj, start] {
    *start = obj->rotation();
    return true;
  };
  plan.set = [obj, start, end](float f) { obj->SetRotation(Nlerp(*start, end, f)); };
  plan.finish = [obj, end] { obj->SetRotation(end); };
  plan.onUpdate = std::move(_OnUpdate);
  plan.onComplete = std::move(_OnComplete);
  return RunTimed(host, obj, std::move(plan));
}

TransformUtils::Routine TransformUtils::TranslateByTransform(Platform::Component* host, Transform* obj,
                                                             Transform* _other, float _animTime,
                                                             float _delayBeforeStart, Action _OnStart,
                                                             Action _OnComplete, Action _OnUpdate) {
  auto start = std::make_shared<Pose>();
  // The destination is shared as well, since it is read only when the move starts; later movement
  // of `_other` does not change it.
  auto end = std::make_shared<Pose>();
  Platform::Ref<Transform> other(_other);
  Timed plan;
  plan.delay = _delayBeforeStart;
  plan.animTime = _animTime;
  plan.begin = [obj, other, start, end] {
    // `_other` may be destroyed during the delay; the routine then ends without moving the object
    // or running any action. After this point `_other` is no longer needed.
    if (!other) return false;
    *start = {obj->position(), obj->rotation()};
    *end = {other->position(), other->rotation()};
    return true;
  };
  plan.set = [obj, start, end](float f) {
    const glm::vec3 p = glm::mix(start->position, end->position, std::clamp(f, 0.0f, 1.0f));
    const glm::quat q = Nlerp(start->rotation, end->rotation, f);
    SetPose(obj, &p, &q, false);
  };
  plan.finish = [obj, end] { SetPose(obj, &end->position, &end->rotation, false); };
  plan.onStart = std::move(_OnStart);
  plan.onUpdate = std::move(_OnUpdate);
  plan.onComplete = std::move(_OnComplete);
  return RunTimed(host, obj, std::move(plan));
}

// Swings only z around the value read in the first call. The sine follows the global game time, so
// the first offset need not be 0; with amount 0.5, z stays within 0.5 of its base.
TransformUtils::Routine TransformUtils::ShakeSign(Platform::Component* host, Transform* obj, float _animTime,
                                                  float speed, float amount) {
  struct State {
    bool begun = false;
    float baseZ = 0;
    float elapsed = 0;
  };
  auto state = std::make_shared<State>();
  Platform::Ref<Transform> target(obj);
  return Routine::Start(Platform::Ref<Platform::Object>(host), [state, target, _animTime, speed, amount]() -> bool {
    if (!target) return true;
    if (!state->begun) {
      state->begun = true;
      state->baseZ = target->position().z;
    }
    // An _animTime of 0 turns this end test off, and the shake then lasts until the object or the
    // host is gone.
    if (_animTime != 0 && state->elapsed > _animTime) return true;
    // x and y are read afresh each frame, so other code can move the object sideways during the
    // shake; z is rebuilt from the base and does not drift.
    glm::vec3 p = target->position();
    p.z = state->baseZ + amount * static_cast<float>(std::sin(Platform::Time::time() * speed));
    target->SetPosition(p);
    state->elapsed += Platform::Time::deltaTime();
    return false;
  });
}

}  // namespace Vorn::Utils

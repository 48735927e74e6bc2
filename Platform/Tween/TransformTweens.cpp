/*
 * Builds tweens that drive a Transform's position, rotation or scale. The public functions choose
 * a tween core and its end value, and Bound registers it with the transform as target. A core
 * reads its start in Begin and writes the value for an eased fraction in Apply, so a tween leaves
 * from where the transform is when it begins, not when it was created. Plain values use
 * ValueTween, and the cores here cover quaternion turns, offsets around a base and paths. A null
 * transform gives a default Tween and registers nothing.
 */
#include "Platform/Tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "Platform/Random/Random.h"
#include "Platform/Tween/Tweens.h"

namespace Platform::Tweening {
namespace {

constexpr float kPi = 3.14159265358979f;

// Rotation the shortest way from the start to the end quaternion.
class QuatTween : public TweenCore {
 public:
  // `endFrom` works out the end in Begin, once the start is known, so a relative turn builds on
  // the rotation found at that moment.
  QuatTween(std::function<glm::quat()> get, std::function<void(const glm::quat&)> set,
            std::function<glm::quat(const glm::quat& start, bool relative)> endFrom)
      : getter(std::move(get)), setter(std::move(set)), end(std::move(endFrom)) {}

  void Begin() override {
    start = getter();
    finish = end(start, relative);
    // q and -q are the same rotation, and a negative dot product marks the long way round. A turn
    // from 0 to 270 degrees has a dot product of cos(135), so the sign is flipped and the turn
    // becomes 90 degrees the other way.
    if (glm::dot(start, finish) < 0) finish = -finish;
  }

  void Apply(float eased, int loop) override {
    glm::quat base = start;
    glm::quat stop = finish;
    if (loopType == LoopType::Incremental) {
      // The turn that carries start onto finish; multiplied from the left, step * start gives
      // finish.
      const glm::quat step = finish * glm::inverse(start);
      // Both ends move on by one step per finished loop. For a 90 degree turn from 0, loop 2 runs
      // from 180 to 270.
      for (int i = 0; i < loop; ++i) {
        base = step * base;
        stop = step * stop;
      }
    }
    // Repeated products drift from unit length through rounding, so the result is normalised
    // before it is written.
    setter(glm::normalize(glm::slerp(base, stop, eased)));
  }

 private:
  std::function<glm::quat()> getter;
  std::function<void(const glm::quat&)> setter;
  std::function<glm::quat(const glm::quat&, bool)> end;
  // glm takes w first, so this is no rotation.
  glm::quat start{1, 0, 0, 0};
  glm::quat finish{1, 0, 0, 0};
};

// A start value plus an offset that is a function of the eased fraction (punches and shakes).
class OffsetTween : public TweenCore {
 public:
  using Offset = std::function<glm::vec3(float eased)>;

  // `begin` captures the base value and `apply` sets base plus offset; this class itself never
  // sees the transform.
  OffsetTween(std::function<void()> begin, std::function<void(const glm::vec3&)> apply, Offset offset)
      : onBegin(std::move(begin)), applyOffset(std::move(apply)), offsetAt(std::move(offset)) {}

  void Begin() override { onBegin(); }
  // The loop index is ignored, so the offset depends on the eased fraction alone.
  void Apply(float eased, int) override { applyOffset(offsetAt(eased)); }

 private:
  std::function<void()> onBegin;
  std::function<void(const glm::vec3&)> applyOffset;
  Offset offsetAt;
};

// A path through points, walked at an even speed along its length.
class PathTween : public TweenCore {
 public:
  // At least one sample per segment is kept, as Begin divides by this number.
  PathTween(Transform* transform, std::vector<glm::vec3> points, bool local, PathType type, int resolution)
      : owner(transform), waypoints(std::move(points)), isLocal(local), pathType(type),
        samplesPerSegment(std::max(1, resolution)) {}

  // The current position becomes the first node, so three waypoints make three segments. With no
  // waypoints there is one sample and the transform stays where it is.
  void Begin() override {
    std::vector<glm::vec3> all{isLocal ? owner->localPosition() : owner->position()};
    all.insert(all.end(), waypoints.begin(), waypoints.end());
    nodes = std::move(all);
    // The tables are rebuilt from nothing, so a second Begin does not append to the old path.
    samples.clear();
    lengths.clear();
    const int segments = static_cast<int>(nodes.size()) - 1;
    // A straight segment needs only its end as a sample, since At blends linearly between samples.
    const int steps = pathType == PathType::Linear ? 1 : samplesPerSegment;
    float total = 0;
    samples.push_back(nodes.front());
    lengths.push_back(0);
    for (int s = 0; s < segments; ++s) {
      for (int k = 1; k <= steps; ++k) {
        const glm::vec3 p = PointOn(s, static_cast<float>(k) / static_cast<float>(steps));
        // lengths[i] is the distance from the start to samples[i], measured along the chords. The
        // two lists stay equal in size and the lengths never fall, which the binary search in At
        // relies on.
        total += glm::length(p - samples.back());
        samples.push_back(p);
        lengths.push_back(total);
      }
    }
  }

  void Apply(float eased, int) override {
    // An ease that overshoots, say to 1.1, is held at the end of the path.
    const glm::vec3 p = At(std::clamp(eased, 0.0f, 1.0f));
    if (isLocal) {
      owner->SetLocalPosition(p);
    } else {
      owner->SetPosition(p);
    }
  }

 private:
  // Clamping repeats the first or last node where the curve asks for a neighbour beyond the ends.
  glm::vec3 Node(int i) const { return nodes[std::clamp(i, 0, static_cast<int>(nodes.size()) - 1)]; }

  glm::vec3 PointOn(int segment, float t) const {
    const glm::vec3 p1 = Node(segment), p2 = Node(segment + 1);
    if (pathType == PathType::Linear) return glm::mix(p1, p2, t);
    const glm::vec3 p0 = Node(segment - 1), p3 = Node(segment + 2);
    const float t2 = t * t, t3 = t2 * t;
    // A Catmull-Rom curve: it passes through p1 at t = 0 and p2 at t = 1. Its slope at p1 is (p2 -
    // p0) / 2, which the segment before shares, so the path has no kink at a node.
    return 0.5f * (2.0f * p1 + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
  }

  glm::vec3 At(float fraction) const {
    // Covers a path without segments and one whose points all coincide, where there is no length
    // to divide.
    if (samples.size() < 2 || lengths.back() <= 0) return samples.back();
    const float want = fraction * lengths.back();
    // Finds the first sample at or beyond the wanted distance. With lengths 0, 2, 6 and a fraction
    // of 0.5, the distance is 3, the index is 2 and the blend is (3 - 2) / 4 = 0.25.
    const auto it = std::lower_bound(lengths.begin(), lengths.end(), want);
    // A distance of 0 lands here; going on would read the entry before the first.
    if (it == lengths.begin()) return samples.front();
    if (it == lengths.end()) return samples.back();
    const size_t i = static_cast<size_t>(it - lengths.begin());
    const float span = lengths[i] - lengths[i - 1];
    const float local = span > 0 ? (want - lengths[i - 1]) / span : 1.0f;
    return glm::mix(samples[i - 1], samples[i], local);
  }

  Transform* owner;
  std::vector<glm::vec3> waypoints;
  bool isLocal;
  PathType pathType;
  int samplesPerSegment;
  std::vector<glm::vec3> nodes;
  std::vector<glm::vec3> samples;
  std::vector<float> lengths;
};

// Does not test `t`; the callers have ruled out null by this point.
Tween Bound(Transform* t, std::shared_ptr<TweenCore> core, float duration) {
  return Tweens::Add(std::move(core), duration).SetTarget(Ref<Object>(t));
}

// The null test here covers the callers that build lambdas over `t`, since those lambdas are not
// run when it fails.
template <class T>
Tween BoundValue(Transform* t, std::function<T()> get, std::function<void(const T&)> set, T end, float duration) {
  if (!t) return {};
  return Bound(t, std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end), duration);
}

// `axis` indexes the vector directly, so it must be 0, 1 or 2 for x, y or z.
Tween MoveAxis(Transform* t, int axis, float end, float duration, bool local) {
  return BoundValue<float>(
      t, [t, axis, local] { return (local ? t->localPosition() : t->position())[axis]; },
      [t, axis, local](const float& v) {
        // The whole vector is read afresh at each write and one component replaced, so tweens on
        // other axes can run at the same time without undoing each other.
        glm::vec3 p = local ? t->localPosition() : t->position();
        p[axis] = v;
        if (local) {
          t->SetLocalPosition(p);
        } else {
          t->SetPosition(p);
        }
      },
      end, duration);
}

Tween ScaleAxis(Transform* t, int axis, float end, float duration) {
  return BoundValue<float>(
      t, [t, axis] { return t->localScale()[axis]; },
      [t, axis](const float& v) {
        // Read afresh for the same reason as in MoveAxis.
        glm::vec3 s = t->localScale();
        s[axis] = v;
        t->SetLocalScale(s);
      },
      end, duration);
}

// Must be paired with a RotationSetter of the same `local`, or the tween would read in one space
// and write in another.
std::function<glm::quat()> RotationGetter(Transform* t, bool local) {
  return [t, local] { return local ? t->localRotation() : t->rotation(); };
}

std::function<void(const glm::quat&)> RotationSetter(Transform* t, bool local) {
  return [t, local](const glm::quat& q) {
    if (local) {
      t->SetLocalRotation(q);
    } else {
      t->SetRotation(q);
    }
  };
}

Tween RotateEuler(Transform* t, const glm::vec3& end, float duration, RotateMode mode, bool local) {
  if (!t) return {};
  // Tweening the angles themselves keeps full turns: 0 to 720 spins twice, while as a rotation 720
  // equals 0 and nothing would move.
  if (mode == RotateMode::FastBeyond360) {
    return BoundValue<glm::vec3>(
        t, [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); },
        [t, local](const glm::vec3& e) {
          if (local) {
            t->SetLocalEulerAngles(e);
          } else {
            t->SetEulerAngles(e);
          }
        },
        end, duration);
  }
  // Relative turns add the angles to the start angles.
  auto core = std::make_shared<QuatTween>(RotationGetter(t, local), RotationSetter(t, local),
                                          [end](const glm::quat& start, bool relative) {
                                            // The sum is taken per axis: a start of 30 and an end
                                            // of 90 about y give 120. The result is then reached
                                            // the shortest way, like an absolute end.
                                            return relative ? Transform::Euler(Transform::ToEuler(start) + end)
                                                            : Transform::Euler(end);
                                          });
  return Bound(t, core, duration);
}

// A relative turn is start * end, which applies `end` about the object's own, already turned axes.
// The order matters, because quaternion products do not commute.
Tween RotateQuat(Transform* t, const glm::quat& end, float duration, bool local) {
  if (!t) return {};
  auto core = std::make_shared<QuatTween>(
      RotationGetter(t, local), RotationSetter(t, local),
      [end](const glm::quat& start, bool relative) { return relative ? start * end : end; });
  return Bound(t, core, duration);
}

enum class Channel { Position, Rotation, Scale };

// Applies an offset on the value read at the start: local position, local rotation (Euler offset) or
// local scale.
Tween OffsetOn(Transform* t, Channel channel, float duration, std::function<void()> prepare,
               OffsetTween::Offset offset) {
  if (!t) return {};
  struct Base {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
  };
  // Shared because `begin` fills it and `apply` reads it later; separate copies would leave
  // `apply` with the defaults.
  auto base = std::make_shared<Base>();
  auto begin = [t, base, prepare = std::move(prepare)] {
    *base = {t->localPosition(), t->localRotation(), t->localScale()};
    // Runs with every Begin, which is where Shake draws its points.
    if (prepare) prepare();
  };
  // Offsets go on the stored base, not on the current value, so they do not pile up from frame to
  // frame and a zero offset restores the base exactly.
  auto apply = [t, base, channel](const glm::vec3& o) {
    switch (channel) {
      case Channel::Position: t->SetLocalPosition(base->position + o); break;
      case Channel::Rotation: t->SetLocalRotation(base->rotation * Transform::Euler(o)); break;
      case Channel::Scale: t->SetLocalScale(base->scale + o); break;
    }
  };
  return Bound(t, std::make_shared<OffsetTween>(begin, apply, std::move(offset)), duration);
}

Tween Punch(Transform* t, Channel channel, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  // The count is rounded to a whole number so that the sine is back at zero at the end. A vibrato
  // of 10 over 0.5 seconds gives 5 half swings.
  const float halfSwings = std::max(1.0f, std::round(static_cast<float>(vibrato) * duration));
  const float bounce = std::clamp(elasticity, 0.0f, 1.0f);
  return OffsetOn(t, channel, duration, nullptr, [punch, halfSwings, bounce](float p) {
    float wave = std::sin(p * kPi * halfSwings);
    // Only the swings against the punch are scaled: an elasticity of 0 removes them and 1 keeps
    // them at full size.
    if (wave < 0) wave *= bounce;
    // The swing fades linearly. With 5 half swings and elasticity 0.5, p = 0.3 gives a wave of -1,
    // halved to -0.5, times 0.7: -0.35 of the punch.
    return punch * wave * (1 - p);
  });
}

glm::vec3 RandomUnit() {
  for (;;) {
    const glm::vec3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
    const float len = glm::length(v);
    // Points outside the unit sphere are drawn again, so directions do not crowd towards the
    // cube's corners; very short vectors are dropped because dividing by their length is inexact.
    if (len > 0.01f && len <= 1) return v / len;
  }
}

Tween Shake(Transform* t, Channel channel, float duration, const glm::vec3& strength, int vibrato, float randomness,
            bool fadeOut) {
  // At least one random point and the closing zero, which also keeps the divisor count - 1 above
  // zero. A vibrato of 10 over 0.5 seconds gives 5 points, 4 of them random.
  const int count = std::max(2, static_cast<int>(std::round(static_cast<float>(vibrato) * duration)));
  auto points = std::make_shared<std::vector<glm::vec3>>();
  // The shake points are drawn when the tween starts; the last one is the start value itself.
  auto prepare = [points, count, strength, randomness, fadeOut] {
    // The list outlives one Begin, so old points must go first.
    points->clear();
    // Scales 0 to 180 onto 0 to 1: at 0 each point reverses the direction before it, at 180 each
    // direction is wholly random.
    const float turn = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
    glm::vec3 dir = RandomUnit();
    for (int k = 0; k < count - 1; ++k) {
      if (k > 0) {
        const glm::vec3 mixed = glm::mix(-dir, RandomUnit(), turn);
        // Two nearly opposite directions can blend to almost nothing, which has no direction to
        // normalise; the plain reversal is used then.
        dir = glm::length(mixed) > 1e-4f ? glm::normalize(mixed) : -dir;
      }
      // With 5 points and fading, the four random ones get 1, 0.75, 0.5 and 0.25.
      const float amplitude = fadeOut ? 1 - static_cast<float>(k) / static_cast<float>(count - 1) : 1;
      // The product is per component, so a strength of 0 on an axis keeps that axis still.
      points->push_back(dir * strength * amplitude);
    }
    points->push_back(glm::vec3(0));
  };
  return OffsetOn(t, channel, duration, prepare, [points](float p) {
    if (points->empty()) return glm::vec3(0);
    const int n = static_cast<int>(points->size());
    // Each point takes an equal share of the time. With n = 5 and p = 0.5, s is 2.5, so the offset
    // is halfway from point 1 to point 2.
    const float s = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(n);
    // At p = 1, s equals n, one past the last index; the cap here and the cap on the blend below
    // then give the last point, zero.
    const int i = std::min(n - 1, static_cast<int>(s));
    // The first leg leaves from no offset, so the shake starts without a jump.
    const glm::vec3 from = i == 0 ? glm::vec3(0) : (*points)[i - 1];
    return glm::mix(from, (*points)[i], std::min(1.0f, s - static_cast<float>(i)));
  });
}

}  // namespace

Tween MoveTo(Transform* t, const glm::vec3& end, float duration) {
  return BoundValue<glm::vec3>(
      t, [t] { return t->position(); }, [t](const glm::vec3& v) { t->SetPosition(v); }, end, duration);
}
Tween MoveXTo(Transform* t, float end, float duration) { return MoveAxis(t, 0, end, duration, false); }
Tween MoveYTo(Transform* t, float end, float duration) { return MoveAxis(t, 1, end, duration, false); }
Tween MoveZTo(Transform* t, float end, float duration) { return MoveAxis(t, 2, end, duration, false); }

Tween LocalMoveTo(Transform* t, const glm::vec3& end, float duration) {
  return BoundValue<glm::vec3>(
      t, [t] { return t->localPosition(); }, [t](const glm::vec3& v) { t->SetLocalPosition(v); }, end, duration);
}
Tween LocalMoveXTo(Transform* t, float end, float duration) { return MoveAxis(t, 0, end, duration, true); }
Tween LocalMoveYTo(Transform* t, float end, float duration) { return MoveAxis(t, 1, end, duration, true); }
Tween LocalMoveZTo(Transform* t, float end, float duration) { return MoveAxis(t, 2, end, duration, true); }

Tween RotateTo(Transform* t, const glm::vec3& end, float duration, RotateMode mode) {
  return RotateEuler(t, end, duration, mode, false);
}
Tween LocalRotateTo(Transform* t, const glm::vec3& end, float duration, RotateMode mode) {
  return RotateEuler(t, end, duration, mode, true);
}
Tween RotateToQuaternion(Transform* t, const glm::quat& end, float duration) {
  return RotateQuat(t, end, duration, false);
}
Tween LocalRotateToQuaternion(Transform* t, const glm::quat& end, float duration) {
  return RotateQuat(t, end, duration, true);
}

Tween TurnToFace(Transform* t, const glm::vec3& towards, float duration, const glm::vec3& up) {
  if (!t) return {};
  // The target rotation is fixed when the tween begins, from where the transform then stands;
  // moving it later does not correct the aim. The relative flag is ignored.
  auto core = std::make_shared<QuatTween>(
      [t] { return t->rotation(); }, [t](const glm::quat& q) { t->SetRotation(q); },
      [t, towards, up](const glm::quat& start, bool) {
        // Let the transform work out its look rotation, then put the start back.
        t->LookAt(towards, up);
        const glm::quat look = t->rotation();
        // Otherwise the transform would already face the target before the first Apply.
        t->SetRotation(start);
        return look;
      });
  return Bound(t, core, duration);
}

Tween ScaleTo(Transform* t, const glm::vec3& end, float duration) {
  return BoundValue<glm::vec3>(
      t, [t] { return t->localScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); }, end, duration);
}
// All three axes get the same end, so an absolute tween to 3 takes (1, 2, 1) to (3, 3, 3).
Tween ScaleTo(Transform* t, float end, float duration) { return ScaleTo(t, glm::vec3(end), duration); }
Tween ScaleXTo(Transform* t, float end, float duration) { return ScaleAxis(t, 0, end, duration); }
Tween ScaleYTo(Transform* t, float end, float duration) { return ScaleAxis(t, 1, end, duration); }
Tween ScaleZTo(Transform* t, float end, float duration) { return ScaleAxis(t, 2, end, duration); }

// Acts on the local position, since OffsetOn reads and writes local values.
Tween PunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  return Punch(t, Channel::Position, punch, duration, vibrato, elasticity);
}
// `punch` is a set of Euler angles, turned about the object's own axes from the base rotation.
Tween PunchRotation(Transform* t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  return Punch(t, Channel::Rotation, punch, duration, vibrato, elasticity);
}
Tween PunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  return Punch(t, Channel::Scale, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Transform* t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                      bool fadeOut) {
  return Shake(t, Channel::Position, duration, strength, vibrato, randomness, fadeOut);
}
// One strength serves all three axes, so z shakes too; use the vector form with z at 0 to stay in
// the plane.
Tween ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, Channel::Position, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform* t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                      bool fadeOut) {
  return Shake(t, Channel::Rotation, duration, strength, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, Channel::Rotation, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
// The offset is added to the scale, not multiplied: 0.5 on a scale of 2 gives 2.5.
Tween ShakeScale(Transform* t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                   bool fadeOut) {
  return Shake(t, Channel::Scale, duration, strength, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, Channel::Scale, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

// `points` are world positions and need not include the current one, which Begin puts in front.
// `resolution` has no effect on a linear path.
Tween FollowPath(Transform* t, std::vector<glm::vec3> points, float duration, PathType type, int resolution) {
  if (!t) return {};
  return Bound(t, std::make_shared<PathTween>(t, std::move(points), false, type, resolution), duration);
}
// Here `points` are in the parent's space, like localPosition.
Tween FollowLocalPath(Transform* t, std::vector<glm::vec3> points, float duration, PathType type, int resolution) {
  if (!t) return {};
  return Bound(t, std::make_shared<PathTween>(t, std::move(points), true, type, resolution), duration);
}

}  // namespace Platform::Tweening

#pragma once
// Tweens of a transform: moves, turns, look-at, scales, punches, shakes and paths. Each is bound to
// its transform (killed once the object is destroyed; found by Tweens::KillTweensOf(transform)) and
// reads its start value when it first plays. Euler angles are in degrees.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Scene/Transform.h"
#include "Platform/Tween/Tween.h"

namespace Platform::Tweening {

enum class RotateMode {
  Fast,           // the shortest way to the end rotation
  FastBeyond360,  // the Euler angles blended as numbers (a full turn and more is possible)
};

enum class PathType { Linear, CatmullRom };

Tween MoveTo(Transform* transform, const glm::vec3& end, float duration);
Tween MoveXTo(Transform* transform, float end, float duration);
Tween MoveYTo(Transform* transform, float end, float duration);
Tween MoveZTo(Transform* transform, float end, float duration);
Tween LocalMoveTo(Transform* transform, const glm::vec3& end, float duration);
Tween LocalMoveXTo(Transform* transform, float end, float duration);
Tween LocalMoveYTo(Transform* transform, float end, float duration);
Tween LocalMoveZTo(Transform* transform, float end, float duration);

/// World rotation to the Euler angles `end`. Relative tweens add `end` to the start angles.
Tween RotateTo(Transform* transform, const glm::vec3& end, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotateTo(Transform* transform, const glm::vec3& end, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateToQuaternion(Transform* transform, const glm::quat& end, float duration);
Tween LocalRotateToQuaternion(Transform* transform, const glm::quat& end, float duration);
/// Turns so that the forward axis points at `towards` (world point, taken when the tween starts).
Tween TurnToFace(Transform* transform, const glm::vec3& towards, float duration,
               const glm::vec3& up = glm::vec3(0, 1, 0));

/// Local scale.
Tween ScaleTo(Transform* transform, const glm::vec3& end, float duration);
Tween ScaleTo(Transform* transform, float end, float duration);
Tween ScaleXTo(Transform* transform, float end, float duration);
Tween ScaleYTo(Transform* transform, float end, float duration);
Tween ScaleZTo(Transform* transform, float end, float duration);

/// Punches from the start value towards `punch` (an offset) and springs back to the start; `vibrato`
/// is the number of swings per second, `elasticity` (0..1) how far the swings go past the start.
/// Position and scale are local; rotation is an Euler offset in degrees on the local rotation.
Tween PunchPosition(Transform* transform, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween PunchRotation(Transform* transform, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween PunchScale(Transform* transform, const glm::vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1);

/// Shakes about the start value by up to `strength` per axis and ends on the start value; `vibrato`
/// is shakes per second, `randomness` (0..180 degrees) how far each shake turns from the reverse of
/// the last, `fadeOut` lets the shakes die down. Draws from the global random generator.
Tween ShakePosition(Transform* transform, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween ShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Transform* transform, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Transform* transform, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, const glm::vec3& strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);

/// Moves along a path from the current position through `points`, at an even speed along the curve
/// (`resolution` samples per segment measure it).
Tween FollowPath(Transform* transform, std::vector<glm::vec3> points, float duration, PathType type = PathType::Linear,
             int resolution = 10);
Tween FollowLocalPath(Transform* transform, std::vector<glm::vec3> points, float duration,
                  PathType type = PathType::Linear, int resolution = 10);

}  // namespace Platform::Tweening

#pragma once
// A camera placement that a CameraBrain can put the real camera at. The enabled virtual camera on an
// active object with the highest priority is live (on equal priority, the one enabled last). It sits
// at its Follow target plus the follow offset (world axes), or where its own object is without one;
// it faces its LookAt target, or turns as its own object does without one. Its object's transform is
// moved to that pose whenever a brain uses it.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Platform {

class Transform;

/// A world position and rotation of a camera.
struct CameraPose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
};

class VirtualCamera : public Component {
 public:
  /// Higher is preferred (default 10).
  int Priority() const { return priority; }
  void SetPriority(int value) { priority = value; }

  Transform* Follow() const { return followTarget.get(); }
  void SetFollow(Transform* target) { followTarget = target; }
  Transform* LookAt() const { return lookAtTarget.get(); }
  void SetLookAt(Transform* target) { lookAtTarget = target; }

  /// Offset from the Follow target, in world axes (default (0, 0, -10)); unused without a target.
  glm::vec3 FollowOffset() const { return followOffset; }
  void SetFollowOffset(const glm::vec3& value) { followOffset = value; }

  /// The pose this camera asks for now.
  CameraPose State() const;
  /// Moves this object's transform to State().
  void UpdatePose();

  /// Order of the last enabling, for ties on priority.
  long ActivationOrder() const { return activation; }
  /// The live virtual camera of the loaded scenes, or null when none is enabled.
  static VirtualCamera* Live();

  void OnActivated() override;

 private:
  int priority = 10;
  Ref<Transform> followTarget;
  Ref<Transform> lookAtTarget;
  glm::vec3 followOffset{0, 0, -10};
  long activation = 0;
};

}  // namespace Platform

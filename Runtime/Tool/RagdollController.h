#pragma once
// Switches a rigged character between animated (kinematic bodies, inverse kinematics on) and
// physical (bodies under gravity, inverse kinematics off, a push to start the fall), and records
// and restores its start pose.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Animation/TwoBoneIk.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"

namespace Vorn::Tool {

class RagdollController : public Platform::Component {
 public:
  /// A transform's pose local to its parent.
  struct TransformData {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    void SetTransforms(const Platform::Transform& data);
  };

  /// Gathers the arrays (where empty) from this object and its active descendants, records the
  /// pose, switches to `startRagdoll` and puts the recorded pose back.
  void ResetRagdoll();
  /// Ragdoll on (true) or off; does nothing while this object is inactive. Bodies get a push of
  /// 1000 from one unit below and behind them, radius 2.
  void ChangeRagdoll(bool value);
  /// The same with a push of `explosionForce`, also while inactive.
  void ChangeRagdoll(bool value, float explosionForce);
  /// The same with the push centred at each body's position + `direction`.
  void ChangeRagdoll(bool value, float explosionForce, const glm::vec3& direction);
  /// Pushes every body with 500 from the world point (0, 1, 0), radius 2.
  void ForceRigidBodies();

  bool startRagdoll = false;
  std::vector<Platform::Ref<Platform::TwoBoneIk>> rigs;
  std::vector<Platform::Ref<Platform::Rigidbody>> rigidbodies;
  std::vector<Platform::Ref<Platform::Transform>> transforms;
  std::vector<TransformData> transformDatas;

 private:
  void RecordPose();
  void RestorePose();
  void Switch(bool value, float explosionForce, const glm::vec3& offset);
};

}  // namespace Vorn::Tool

/*
 * Works out the pose a virtual camera asks for and picks the live one. State() derives the pose
 * without moving anything, and UpdatePose() writes it to the transform. Live() compares
 * priorities, then the activation numbers that OnActivated() draws from one counter shared by all
 * virtual cameras.
 */
#include "Platform/Render/VirtualCamera.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/Transform.h"

namespace Platform {
namespace {

long& ActivationCounter() {
  static long counter = 0;
  return counter;
}

}  // namespace

CameraPose VirtualCamera::State() const {
  const Transform* own = transform();
  CameraPose pose{own->position(), own->rotation()};
  if (const Transform* follow = followTarget.get()) pose.position = follow->position() + followOffset;
  if (const Transform* target = lookAtTarget.get()) {
    // Measured from the followed position: with one target for both and the offset (0, 0, -10),
    // this is (0, 0, 10).
    const glm::vec3 towards = target->position() - pose.position;
    // Closer than this there is no usable direction to normalize, so the object's own rotation
    // stays.
    if (glm::length(towards) > 1e-6f) {
      const glm::vec3 forward = glm::normalize(towards);
      // Looking straight up or down: any up that is not parallel will do.
      const glm::vec3 up = std::abs(forward.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
      pose.rotation = glm::quatLookAtLH(forward, up);
    }
  }
  return pose;
}

void VirtualCamera::UpdatePose() {
  const CameraPose pose = State();
  transform()->SetPosition(pose.position);
  transform()->SetRotation(pose.rotation);
}

void VirtualCamera::OnActivated() { activation = ++ActivationCounter(); }

VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : ActiveComponentsOf<VirtualCamera>()) {
    if (!v->enabled()) continue;
    if (!best || v->priority > best->priority || (v->priority == best->priority && v->activation > best->activation)) {
      best = v;
    }
  }
  return best;
}

}  // namespace Platform

/*
 * Each late step asks VirtualCamera::Live() for the camera to follow, refreshes its pose and
 * writes that pose, or a blend towards it, to this object's transform. With no live camera the
 * transform stays untouched and any blend is dropped.
 */
#include "Platform/Render/CameraBrain.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Render/Camera.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Transform.h"
#include "Platform/Time/Time.h"

namespace Platform {

Camera* CameraBrain::OutputCamera() const { return sceneObject()->Get<Camera>(); }

CameraPose CameraBrain::CurrentPose() const { return {transform()->position(), transform()->rotation()}; }

void CameraBrain::LateFrameStep() {
  VirtualCamera* next = VirtualCamera::Live();
  if (!next) {
    live = nullptr;
    blending = false;
    return;
  }
  if (next != live.get()) {
    const bool hadOne = static_cast<bool>(live);
    live = next;
    blending = hadOne && blendTime > 0;
    if (blending) {
      // The transform still holds last step's result, so a switch halfway through a blend starts
      // from the blended pose without a jump.
      blendFrom = CurrentPose();
      blendDuration = blendTime;
      blendElapsed = 0;
    }
  } else if (blending) {
    blendElapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  }

  next->UpdatePose();
  CameraPose pose = next->State();
  if (blending) {
    const float t = std::clamp(blendElapsed / blendDuration, 0.0f, 1.0f);
    // EaseInOut is smoothstep: t = 0.25 gives 0.0625 × 2.5 = 0.15625.
    const float w = curve == BlendCurve::Linear ? t : t * t * (3.0f - 2.0f * t);
    pose.position = glm::mix(blendFrom.position, pose.position, w);
    pose.rotation = glm::slerp(blendFrom.rotation, pose.rotation, w);
    if (t >= 1.0f) blending = false;
  }
  transform()->SetPosition(pose.position);
  transform()->SetRotation(pose.rotation);
}

}  // namespace Platform

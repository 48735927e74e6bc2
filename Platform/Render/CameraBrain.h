#pragma once
// Sits on the main camera and, each late update, puts it at the pose of the live virtual camera.
// When the live camera changes, it blends from where the camera was to the new one over the default
// blend time (0 cuts at once), on scaled time unless told to ignore the time scale.

#include "Platform/Render/VirtualCamera.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Platform {

class Camera;

enum class BlendCurve { EaseInOut, Linear };

class CameraBrain : public Component {
 public:
  /// Seconds of a blend between virtual cameras (default 2); 0 or less is a cut.
  float DefaultBlendTime() const { return blendTime; }
  void SetDefaultBlendTime(float seconds) { blendTime = seconds; }
  BlendCurve DefaultBlendCurve() const { return curve; }
  void SetDefaultBlendCurve(BlendCurve value) { curve = value; }
  bool IgnoreTimeScale() const { return ignoreTimeScale; }
  void SetIgnoreTimeScale(bool value) { ignoreTimeScale = value; }

  /// The camera on this object that the brain drives.
  Camera* OutputCamera() const;
  /// The virtual camera the brain follows (or blends towards), or null.
  VirtualCamera* ActiveVirtualCamera() const { return live.get(); }
  bool IsBlending() const { return blending; }

  void LateFrameStep() override;

 private:
  CameraPose CurrentPose() const;

  float blendTime = 2;
  BlendCurve curve = BlendCurve::EaseInOut;
  bool ignoreTimeScale = false;

  Ref<VirtualCamera> live;
  bool blending = false;
  CameraPose blendFrom;
  float blendDuration = 0;
  float blendElapsed = 0;
};

}  // namespace Platform

#pragma once
// Transform helpers: stored poses (PositionRotationValues) put back onto transforms, per-coordinate
// setters, vector swizzles, and per-frame move/turn/scale routines that a caller starts on one of its
// components (they stop with that component).

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Render/Camera.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Platform/Tween/Routine.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Tool/EasingFunction.h"

namespace Vorn::Utils {

class TransformUtils {
 public:
  using Action = std::function<void()>;
  using Routine = Platform::Tweening::Routine;

  /// A pose kept as scene data: position and Euler rotation in degrees; world or local as its user
  /// decides.
  struct PositionRotationValues {
    glm::vec3 Position{0};
    glm::vec3 Rotation{0};

    PositionRotationValues() = default;
    PositionRotationValues(const glm::vec3& pos, const glm::vec3& rot) : Position(pos), Rotation(rot) {}
    /// The transform's local (or world) position and Euler angles, each angle in [0, 360).
    explicit PositionRotationValues(const Platform::Transform& refItem, bool isLocal = false);

    /// Puts the pose onto `refItem`: local position then local rotation, or world position and
    /// rotation together.
    void ReSetTransformValues(Platform::Transform* refItem, bool islocal = false) const;
    /// "Position: (x, y, z), Rotation: (x, y, z)" with two decimals.
    std::string ToString() const;

    /// Component-wise blend at t clamped to [0, 1] (angles blended as numbers).
    static PositionRotationValues Lerp(const PositionRotationValues& from, const PositionRotationValues& to, float t);
    /// Blends `from` and `to` at (t clamped to [-1, 1] + 1) / 2; `middle` is not read.
    static PositionRotationValues Lerp(const PositionRotationValues& from, const PositionRotationValues& middle,
                                       const PositionRotationValues& to, float t);
  };

  /// One entry of the transform data asset.
  struct ETransform {
    std::string name;
    bool isLocal = false;
    int listIndex = 0;
    glm::vec3 pos{0}, rot{0}, sca{1};
  };
  /// A data asset of stored transforms (nothing reads it).
  struct TransformDatas {
    std::vector<ETransform> transforms;
  };

  /// The rectangle transform on the same object as `tra`, or nullptr when it has none.
  static Platform::UI::RectTransform* GetRectTransform(const Platform::Transform* tra);

  /// The main camera, looked up on first use and again once the cached one is destroyed (nullptr
  /// when the loaded scenes have none).
  static Platform::Camera* MainCamera();

  // Canvas elements live in screen space: an element's canvas position is the screen point of its
  // pivot, in pixels from the bottom-left. World and canvas meet through the main camera: a world
  // point's canvas position is where the camera sees it, and a canvas element's world position is
  // where the camera's ray through its pivot meets the element's own plane (through its object's
  // world position, facing its forward axis; the world z = 0 plane for an unmoved element).

  /// The world x and y under `element`'s pivot on the element's plane, seen through MainCamera().
  /// With no main camera the pivot's screen point itself (world and canvas pixels coincide); (0, 0)
  /// when the camera's ray runs along or away from the plane.
  static glm::vec2 GetWorldPositionOfCanvasElement(const Platform::UI::RectTransform* element);
  /// The camera's screen point of a world position: pixels from the bottom-left, z the depth.
  static glm::vec3 GetCanvasPositionOfWorldObject(const Platform::Camera& cam, const glm::vec3& position);

  /// Every direct child set active or inactive.
  static void SetChildrenStatus(Platform::Transform* parent, bool isActive);
  static glm::vec3 SumVector2(const glm::vec3& currentV3, const glm::vec2& otherV2);
  static void SetGlobalPosX(Platform::Transform* transform, float value);
  static void SetGlobalPosY(Platform::Transform* transform, float value);
  static void SetGlobalPosZ(Platform::Transform* transform, float value);
  static void SetLocalPosX(Platform::Transform* transform, float value);
  static void SetLocalPosY(Platform::Transform* transform, float value);
  static void SetLocalPosZ(Platform::Transform* transform, float value);
  static glm::vec3 SetToV3(const glm::vec2& currentV);
  static glm::vec2 xx(const glm::vec3& current) { return {current.x, current.x}; }
  static glm::vec2 xy(const glm::vec3& current) { return {current.x, current.y}; }
  static glm::vec2 xz(const glm::vec3& current) { return {current.x, current.z}; }
  static glm::vec2 yy(const glm::vec3& current) { return {current.y, current.y}; }
  static glm::vec2 yx(const glm::vec3& current) { return {current.y, current.x}; }
  static glm::vec2 yz(const glm::vec3& current) { return {current.y, current.z}; }
  static glm::vec2 zz(const glm::vec3& current) { return {current.z, current.z}; }
  static glm::vec2 zx(const glm::vec3& current) { return {current.z, current.x}; }
  static glm::vec2 zy(const glm::vec3& current) { return {current.z, current.y}; }

  // Per-frame routines, started on `host`. Unless said otherwise each waits `_delayBeforeStart`
  // seconds of game time (when not 0), reads its start value, runs `_OnStart`, then every frame sets
  // the value for elapsed / `_animTime`, runs `_OnUpdate` and adds the frame's scaled time; once
  // elapsed reaches `_animTime` it sets the exact target and runs `_OnComplete`. Positions and scales
  // blend linearly, rotations by normalised quaternion blend. A routine also ends, without its
  // completion, when the object it drives is destroyed.

  static Routine MoveTo(Platform::Component* host, Platform::Transform* obj, const glm::vec3& _movementPoint,
                        float _animTime, float _delayBeforeStart = 0, Action _OnStart = {}, Action _OnComplete = {},
                        Action _OnUpdate = {}, bool _isLocal = false);
  /// The anchored position (x, y) of a rectangle transform.
  static Routine MoveToRectTranform(Platform::Component* host, Platform::UI::RectTransform* obj,
                                    const glm::vec2& _movementPoint, float _animTime, float _delayBeforeStart = 0,
                                    Action _OnStart = {}, Action _OnComplete = {}, Action _OnUpdate = {});
  /// No wait and no start action.
  static Routine RotateTo(Platform::Component* host, Platform::Transform* obj, const glm::vec3& _rotateTo,
                          float _animTime, Action _OnComplete = {}, Action _OnUpdate = {}, bool _islocal = false);
  static Routine MoveRotateTo(Platform::Component* host, Platform::Transform* obj, const glm::vec3& _movementPoint,
                              const glm::vec3& _rotateTo, float _animTime, float _delayBeforeStart = 0,
                              Action _OnStart = {}, Action _OnComplete = {}, Action _OnUpdate = {},
                              bool _isLocal = false);
  /// As MoveRotateTo with both blends at the `easingType` curve evaluated from 0 to 1.
  static Routine MoveRotateToEased(Platform::Component* host, Platform::Transform* obj,
                                   const glm::vec3& _movementPoint, const glm::vec3& _rotateTo, float _animTime,
                                   float _delayBeforeStart = 0, Action _OnStart = {}, Action _OnComplete = {},
                                   Action _OnUpdate = {}, bool _isLocal = false,
                                   Tool::EasingFunction::Ease easingType = Tool::EasingFunction::Ease::Linear);
  /// Local scale.
  static Routine ScaleTo(Platform::Component* host, Platform::Transform* obj, const glm::vec3& _scaleAmount,
                         float _animTime, float _delayBeforeStart = 0, Action _OnStart = {}, Action _OnComplete = {},
                         Action _OnUpdate = {});
  /// World rotation; no wait and no start action.
  static Routine RotateToWithQuaternion(Platform::Component* host, Platform::Transform* obj,
                                        const glm::quat& _rotateTo, float _animTime, Action _OnComplete = {},
                                        Action _OnUpdate = {});
  /// World position and rotation towards those `_other` has when the move starts.
  static Routine TranslateByTransform(Platform::Component* host, Platform::Transform* obj,
                                      Platform::Transform* _other, float _animTime, float _delayBeforeStart = 0,
                                      Action _OnStart = {}, Action _OnComplete = {}, Action _OnUpdate = {});
  /// World z = start z + amount * sin(game time * speed) every frame: for ever when `_animTime` is 0,
  /// else while elapsed is at most `_animTime`. Nothing is restored and no action runs.
  static Routine ShakeSign(Platform::Component* host, Platform::Transform* obj, float _animTime, float speed,
                           float amount);

 private:
  static Platform::Ref<Platform::Camera> _camera;
};

using PositionRotationValues = TransformUtils::PositionRotationValues;

}  // namespace Vorn::Utils

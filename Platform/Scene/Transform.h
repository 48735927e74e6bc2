#pragma once
// Position, rotation and scale of a game object, local to its parent, and the hierarchy itself.
// Axes follow the engine's convention: +Z forward, +Y up, +X right; Euler angles are in degrees and
// apply Z, then X, then Y.

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneGeneration.h"

namespace Platform {

class Transform : public Component {
 public:
  Transform() = default;

  glm::vec3 localPosition() const { return localPos; }
  void SetLocalPosition(const glm::vec3& value) {
    localPos = value;
    PoseChanged();
  }
  glm::quat localRotation() const { return localRot; }
  void SetLocalRotation(const glm::quat& value) {
    localRot = glm::normalize(value);
    PoseChanged();
  }
  glm::vec3 localScale() const { return localScl; }
  void SetLocalScale(const glm::vec3& value) {
    localScl = value;
    SceneGeneration::ScaleChanged();
    PoseChanged();
  }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const { return glm::inverse(rotation()) * world; }

  /// Moves by `delta` in world space (or local axes when `local`).
  void Translate(const glm::vec3& delta, bool local = false);
  /// Rotates by Euler degrees about the local axes (or the world axes when `!local`).
  void Rotate(const glm::vec3& degrees, bool local = true);
  /// Turns so that forward points at `target`.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  Transform* parent() const { return parentTransform; }
  /// Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local one.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  const std::vector<Transform*>& Children() const { return children; }
  int childCount() const { return static_cast<int>(children.size()); }
  Transform* GetChild(int index) const;
  /// A direct child by name, or a path "a/b/c" of children.
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  Transform* root();
  bool IsChildOf(const Transform* other) const;

  static glm::quat Euler(const glm::vec3& degrees);
  static glm::vec3 ToEuler(const glm::quat& rotation);

 private:
  friend class SceneObject;
  friend class Scene;
  void Detach();
  /// Forgets the world pose kept for this transform and everything below it.
  void PoseChanged();

  glm::vec3 localPos{0};
  glm::quat localRot{1, 0, 0, 0};
  glm::vec3 localScl{1};
  Transform* parentTransform = nullptr;
  std::vector<Transform*> children;

  // The world pose, worked out on demand and kept until this transform or one above it changes. A kept
  // part implies the same part is kept for the parent, so forgetting can stop at a transform that keeps
  // nothing.
  mutable glm::mat4 keptMatrix{1};
  mutable glm::quat keptRotation{1, 0, 0, 0};
  mutable glm::vec3 keptScale{1};
  mutable bool hasMatrix = false, hasRotation = false, hasScale = false;
};

}  // namespace Platform

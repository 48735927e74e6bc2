/*
 * Stores each pose relative to the parent and works out the world matrix, rotation and scale on
 * demand by recursing up the parent chain, keeping the results. World setters convert through the
 * parent into local values and then call PoseChanged, so the next read computes afresh.
 * Re-parenting and reordering also bump the scene generation, whereas a plain move or turn does
 * not. SetParent ends by letting the scene object run the activation callbacks that the new parent
 * chain calls for.
 */
#include "Platform/Scene/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneGeneration.h"

namespace Platform {
namespace {

// Maps an angle into 0 up to 360: -90 becomes 270. Values a hair below 360 become 0, so a rounding
// error such as -0.0001 does not read as 359.9999.
float NormalizeDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 359.9995f) d = 0;
  return d;
}

}  // namespace

glm::quat Transform::Euler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts first. ToEuler's matrix formulas are derived from this exact
  // product, so the two must change together.
  return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
  // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]
  const float sx = -m[2][1];
  float x, y, z;
  // Within about 0.8 degrees of straight up or down, Y and Z turn about the same axis and cannot
  // be told apart, so Z is set to 0 and Y takes the whole turn: (90, 30, 10) reads back as (90,
  // 20, 0). Elsewhere asin limits X to -90..90, so (100, 0, 0) reads back as (80, 180, 180), the
  // same rotation.
  if (std::abs(sx) < 0.9999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  return {NormalizeDegrees(d.x), NormalizeDegrees(d.y), NormalizeDegrees(d.z)};
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRot); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRot = Euler(degrees);
  PoseChanged();
}

void Transform::PoseChanged() {
  if (!hasMatrix && !hasRotation && !hasScale) return;
  hasMatrix = hasRotation = hasScale = false;
  for (Transform* child : children) child->PoseChanged();
}

glm::mat4 Transform::localToWorldMatrix() const {
  if (!hasMatrix) {
    // Translation * rotation * scale, written out: the rotation's columns scaled, the position beside.
    const glm::mat3 r = glm::mat3_cast(localRot);
    const glm::mat4 local(glm::vec4(r[0] * localScl.x, 0), glm::vec4(r[1] * localScl.y, 0),
                          glm::vec4(r[2] * localScl.z, 0), glm::vec4(localPos, 1));
    keptMatrix = parentTransform ? parentTransform->localToWorldMatrix() * local : local;
    hasMatrix = true;
  }
  return keptMatrix;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
  return parentTransform ? parentTransform->TransformPoint(localPos) : localPos;
}

void Transform::SetPosition(const glm::vec3& world) {
  localPos = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
  PoseChanged();
}

glm::quat Transform::rotation() const {
  if (!hasRotation) {
    keptRotation = parentTransform ? parentTransform->rotation() * localRot : localRot;
    hasRotation = true;
  }
  return keptRotation;
}

void Transform::SetRotation(const glm::quat& world) {
  // World is parent times local, so local is the parent's inverse times world: a parent yaw of 90
  // and a wanted yaw of 120 store 30. Normalizing stops rounding errors from building up.
  localRot = glm::normalize(parentTransform ? glm::inverse(parentTransform->rotation()) * world : world);
  PoseChanged();
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }

glm::vec3 Transform::lossyScale() const {
  if (!hasScale) {
    // Multiplies axis by axis and ignores rotation, so under a rotated, unevenly scaled parent it
    // only approximates the stretch in localToWorldMatrix.
    keptScale = parentTransform ? parentTransform->lossyScale() * localScl : localScl;
    hasScale = true;
  }
  return keptScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}

void Transform::Translate(const glm::vec3& delta, bool local) {
  SetPosition(position() + (local ? rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& degrees, bool local) {
  const glm::quat q = Euler(degrees);
  // Multiplying on the right turns about the object's own axes; multiplying the world rotation on
  // the left turns about the world's.
  if (local) {
    localRot = glm::normalize(localRot * q);
    PoseChanged();
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 dir = target - position();
  // A target at the transform's own position gives no direction, and normalizing it would divide
  // by zero, so the rotation is left alone.
  if (glm::length(dir) < 1e-6f) return;
  glm::vec3 up = worldUp;
  if (std::abs(glm::dot(glm::normalize(dir), glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

void Transform::Detach() {
  if (!parentTransform) return;
  auto& siblings = parentTransform->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parentTransform = nullptr;
  PoseChanged();
  SceneGeneration::Changed();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // Refusing itself and its own descendants keeps the hierarchy free of cycles, which root() and
  // the other upward walks need in order to end.
  if (newParent == parentTransform || newParent == this || (newParent && newParent->IsChildOf(this))) return;
  // The active state and world pose must be read before Detach, which cuts the parent link they
  // depend on.
  const bool wasActive = sceneObject()->activeInHierarchy();
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  Detach();
  parentTransform = newParent;
  if (newParent) newParent->children.push_back(this);
  PoseChanged();
  SceneGeneration::Changed();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1);
    // A world scale of 2 under a parent scale of 4 stores 0.5. The lower bound avoids dividing by
    // zero when the parent is scaled to nothing.
    localScl = worldScale / glm::max(parentScale, glm::vec3(1e-6f));
    SceneGeneration::ScaleChanged();
    PoseChanged();
  }
  sceneObject()->ApplyActiveChange(wasActive);
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children[static_cast<size_t>(index)] : nullptr;
}

// Follows only the first child with a matching name: if that one lacks the rest of the path, the
// result is nullptr even when a later sibling of the same name has it.
Transform* Transform::Find(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (Transform* child : children) {
    if (child->sceneObject()->name() == head) {
      return slash == std::string::npos ? child : child->Find(path.substr(slash + 1));
    }
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parentTransform) return 0;
  const auto& s = parentTransform->children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parentTransform) return;
  auto& s = parentTransform->children;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The index counts positions after this transform has been taken out. For the first of three
  // children, SetAsLastSibling passes 3, which is clamped to 2, the end of the remaining pair.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  SceneGeneration::Changed();  // the order of the hierarchy is kept for hit tests
}

void Transform::SetAsLastSibling() {
  if (parentTransform) SetSiblingIndex(static_cast<int>(parentTransform->children.size()));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parentTransform) t = t->parentTransform;
  return t;
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parentTransform) {
    if (t == other) return true;
  }
  return false;
}

}  // namespace Platform

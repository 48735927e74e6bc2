/*
 * Drives a character's bodies and inverse kinematics from cached component lists, with the public
 * overloads all ending in Switch. ResetRagdoll fills those lists, so it has to run before the
 * other calls unless the lists were filled beforehand. The recorded poses match the transforms by
 * index.
 */
#include "Runtime/Tool/RagdollController.h"

#include "Platform/Scene/SceneObject.h"

namespace Vorn::Tool {

using Platform::Ref;

void RagdollController::TransformData::SetTransforms(const Platform::Transform& data) {
  position = data.localPosition();
  rotation = data.localRotation();
  scale = data.localScale();
}

void RagdollController::ResetRagdoll() {
  // A list that already has entries is kept as it is, so bodies added to the hierarchy later are
  // not picked up.
  if (rigidbodies.empty()) {
    for (auto* rb : sceneObject()->GetAllInChildren<Platform::Rigidbody>()) rigidbodies.emplace_back(rb);
  }
  if (transforms.empty()) {
    for (auto* t : sceneObject()->GetAllInChildren<Platform::Transform>()) transforms.emplace_back(t);
  }
  if (rigs.empty()) {
    for (auto* ik : sceneObject()->GetAllInChildren<Platform::TwoBoneIk>()) rigs.emplace_back(ik);
  }
  // The pose must be recorded before the switch, because the restore afterwards writes back
  // whatever was recorded.
  RecordPose();
  ChangeRagdoll(startRagdoll);
  RestorePose();
}

void RagdollController::RecordPose() {
  transformDatas.clear();
  for (const auto& t : transforms) {
    TransformData data;
    // A dead reference still gets a default entry, which keeps both lists aligned by index.
    if (t) data.SetTransforms(*t);
    transformDatas.push_back(data);
  }
}

void RagdollController::RestorePose() {
  if (!sceneObject()->activeInHierarchy()) return;
  for (size_t i = 0; i < transforms.size() && i < transformDatas.size(); ++i) {
    Platform::Transform* t = transforms[i].get();
    if (!t) continue;
    t->SetLocalPosition(transformDatas[i].position);
    t->SetLocalRotation(transformDatas[i].rotation);
    t->SetLocalScale(transformDatas[i].scale);
  }
}

void RagdollController::ChangeRagdoll(bool value) {
  if (!sceneObject()->activeInHierarchy()) return;
  Switch(value, 1000, glm::vec3(0, -1, -1));
}

void RagdollController::ChangeRagdoll(bool value, float explosionForce) {
  Switch(value, explosionForce, glm::vec3(0, -1, -1));
}

void RagdollController::ChangeRagdoll(bool value, float explosionForce, const glm::vec3& direction) {
  Switch(value, explosionForce, direction);
}

void RagdollController::Switch(bool value, float explosionForce, const glm::vec3& offset) {
  for (const auto& ik : rigs) {
    // Weight 0 stops inverse kinematics from pulling the limbs against the physics.
    if (ik) ik->SetWeight(value ? 0.0f : 1.0f);
  }
  for (const auto& ref : rigidbodies) {
    Platform::Rigidbody* rb = ref.get();
    if (!rb) continue;
    rb->SetUseGravity(value);
    rb->SetIsKinematic(!value);
    // Clears leftover motion before the push, so an earlier fall does not add to it.
    rb->SetAngularVelocity(glm::vec3(0));
    rb->SetVelocity(glm::vec3(0));
    // With offset (0, -1, -1) the centre lies about 1.41 from the body's position, inside the
    // radius of 2.
    rb->AddExplosionForce(explosionForce, rb->position() + offset, 2);
  }
}

void RagdollController::ForceRigidBodies() {
  for (const auto& ref : rigidbodies) {
    if (Platform::Rigidbody* rb = ref.get()) rb->AddExplosionForce(500, glm::vec3(0, 1, 0), 2);
  }
}

}  // namespace Vorn::Tool

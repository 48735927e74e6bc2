#pragma once
// Every person on the carousel but the player. Dances until the start; then either wanders a little
// as a follower waiting to be collected, or, as one of the four rival leaders, runs after free people
// of its own colour and, its group complete, to an exit car.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::Carousel {

class CarouselExCharController : public Common::LevelBehaviour {
 public:
  static constexpr const char* kTextureKey = "_MainTex";
  static constexpr float kWanderRadius = 1.5f;
  static constexpr float kWanderSeconds = 5.0f;
  static constexpr float kTurnRate = 10.0f;

  int textureID = 0;
  float movementMult = 3.0f;  // a leader's speed
  Platform::Ref<Platform::SkinnedMeshRenderer> shirtRef;
  Platform::Ref<Platform::SkinnedMeshRenderer> bottomRef;
  Platform::Ref<Platform::Animator> mAnimator;
  Platform::Ref<Platform::Rigidbody> mRgbd;
  Platform::Ref<Platform::Collider> mCollider;
  Platform::Ref<Platform::SceneObject> claimParticle;
  Platform::Ref<Platform::Transform> exCharHolder;  // a leader's group slots
  glm::vec3 moveOffset{0.0f};

  /// The slot for the next collected person (slots taken in turn), counting the collection; nullptr
  /// when the holder has no slots.
  Platform::Transform* GetTransform();
  /// Sits the person in `slot` as a member of a group.
  void SetClaimed(Platform::Transform* slot);
  void ClaimFor(Platform::Transform* slot) { SetClaimed(slot); }
  void ClaimFor(CarouselExCharController& leader) { SetClaimed(leader.GetTransform()); }
  /// A leader took someone: it looks for its next target.
  void CollectNpc();
  void StopRigidbody();
  /// Deals the person its colour and role at the start and sets it moving.
  void ChangeTopTextures(const std::shared_ptr<Platform::Texture>& texture, int colour, bool leader);

  void AddAnimator(Platform::Animator* animator);
  bool IsGroupChar(int id) const { return textureID == id; }
  Platform::Animator* GetAnimator() const { return mAnimator.get(); }
  bool IsOnGroup() const { return _isOnGroup; }
  bool GetIsLeaderGroup() const { return _isLeader; }
  int CollectedCount() const { return _childCounter; }
  Platform::Transform* CurrentTarget() const { return _currentTarget.get(); }
  /// The person went away by a car.
  bool HasLeft() const { return _hasLeft; }

 protected:
  void Start() override;
  void PhysicsStep() override;
  void OnTriggerBegin(Platform::Collider& other) override;

 private:
  void SetForward(const glm::vec3& forward);

  glm::vec3 _setDirection{0.0f};
  std::string _textureKeyHash = kTextureKey;
  bool _isOnGroup = false;
  bool _isLeader = false;
  bool _hasLeft = false;
  Platform::Ref<Platform::Transform> _currentTarget;
  int _childCounter = 0;
  std::vector<Platform::Ref<Platform::Animator>> _animators;
};

/// The texture put on a renderer under `key` through its property block.
void SetRendererTexture(Platform::Renderer* renderer, const std::string& key,
                        const std::shared_ptr<Platform::Texture>& texture);

}  // namespace Vorn::Game::Levels::Carousel

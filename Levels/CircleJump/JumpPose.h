#pragma once
// The characters' jump and fall curves, as their animations would draw them: while a jump has the main
// collider off, the standing body is hidden and its airborne copy rises and lands on an arc through
// the "Jump" state; once the body has fallen (animator and main collider off) it shows where the
// ragdoll's first body flies. Nothing of the play reads it: bodies and colliders keep their places.

#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

class JumpPose : public Platform::Component {
 public:
  Platform::Ref<Platform::Animator> animator;
  Platform::Ref<Platform::Collider> mainCollider;
  Platform::Ref<Platform::Renderer> standing;  // the body as it stands
  Platform::Ref<Platform::SceneObject> air;     // the same body in the air, a child of the character
  Platform::Ref<Platform::Renderer> fallen;    // the body on the ragdoll, and its shape
  Platform::Ref<Platform::Primitive> fallenShape;
  float height = 1;                            // top of the arc

  void LateFrameStep() override;
};

}  // namespace Vorn::Game::Levels::ZQ::CircleJump

#pragma once
// The player's character: a drag moves the kicking leg's target within its ranges (the rig makes the
// body follow it); the first press starts the play. At the end the body stops following, dances, and
// smiles or looks sad.
//
// Run every frame by PonponInputManager while the level is on; the manager also runs the drag's
// physics step.

#include <array>
#include <memory>

#include "Platform/Animation/Animator.h"
#include "Platform/Animation/Rig.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Component/Drag/DragMovement.h"
#include "Runtime/Game/Levels/Common/FirstTouch.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::Ponpon {

class PonponPlayerController : public Common::LevelBehaviour {
 public:
  using DragMovement = Vorn::Game::Component::Drag::DragMovement;

  PonponPlayerController();

  int danceHash = Platform::Animator::StringToHash("Dance");
  int smileHash = Platform::Animator::StringToHash("Smile");
  int sadHash = Platform::Animator::StringToHash("Sad");
  Platform::Ref<Platform::Transform> dragObjectTransform;
  std::array<float, 2> xRange{0.0f, 0.0f};
  std::array<float, 2> yRange{0.0f, 0.0f};
  float interpolationDivider = 1.0f;
  float interpolationSpeed = 1.0f;
  DragMovement::MovementType movementType = DragMovement::MovementType::XY;
  Platform::Ref<Platform::Animator> playerAnimator;
  Platform::Ref<Platform::Animator> playerHeadAnimator;
  Platform::Ref<Platform::Rig> playerRig;

  /// Builds the drag over the leg's target, unlocks it and subscribes.
  void Init();
  /// The frame step: drag, the tuning values read again, and the first press.
  void MyUpdate();
  /// The drag's physics step (the input manager calls the drag's own step instead).
  void MyFixedUpdate();
  void SetSubscriptions();
  void SetUnSubscriptions();
  /// The end of the play: the body lets go of the target and dances, smiling when won, sad when lost.
  void LevelCompleted(bool isSucc);
  /// The first press publishes "ponpon_events.player_started"; later ones do nothing.
  void CheckFirstTouch();
  void Dispose() override;

  DragMovement* GetDragMovement() const { return dragMovement.get(); }
  /// True until the first press.
  bool IsFirstTouch() const { return isFirstTouch.IsFirstTouch(); }

 private:
  std::unique_ptr<DragMovement> dragMovement;
  Common::FirstTouch isFirstTouch;
  bool subscribed = false;
};

}  // namespace Vorn::Game::Levels::Ponpon

#pragma once
// A small search game: two hands dragged over objects tagged "Mal"; holding the hand on one fills a bar
// and, once full, the object is revealed (moved to `foundItemTransform`). Nothing runs until StartHand.
// The hand's trigger collider reports the objects under it.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Game/Component/Drag/DragMovement.h"
#include "Runtime/Game/Component/Drag/HandSearchUI.h"
#include "Runtime/Game/Component/Drag/SearchObject.h"

namespace Vorn::Game::Component::Drag {

class HandDragSearch : public Platform::Component {
 public:
  static constexpr const char* TargetTag = "Mal";

  /// How the hand is dragged: ranges are offsets from the drag object's local position at StartHand.
  struct DragMovementData {
    Platform::Ref<Platform::Transform> dragObject;
    float xMin = 0, xMax = 0;
    float yMin = 0, yMax = 0;
    float interpolationDivider = 1;
    float interpolationSpeed = 1;
    DragMovement::MovementType moveType = DragMovement::MovementType::XY;
  };

  Platform::Ref<Platform::Transform> foundItemTransform;
  std::vector<Platform::Ref<Platform::SceneObject>> hands;
  float fillSpeed = 1;
  Platform::Ref<HandSearchUI> fillBarUI;
  DragMovementData dragMovementData;

  /// Starts a search with the drag object at `camStartLocalPosition` (a world position).
  void StartHand(const glm::vec3& camStartLocalPosition);

  bool fillCompleted = false;
  float fillTimer = 0;
  Platform::Ref<SearchObject> searchObject;
  Platform::Ref<Platform::Animator> handAnimator;
  std::unique_ptr<DragMovement> drag;
  glm::vec3 startPos{0.0f};
  bool isDetected = false;

  void OnCreated() override;
  void FrameStep() override;
  void PhysicsStep() override;
  void OnTriggerBegin(Platform::Collider& other) override;
  void OnTriggerStay(Platform::Collider& other) override;
  void OnTriggerEnd(Platform::Collider& other) override;
  void OnDestroyed() override;

 private:
  bool IsSearched(const Platform::Collider& other) const;
  void CompleteSearch();
  void SetSearchFlag(bool value);

  int _searchAnimatorHash = 0;
  Platform::Tweening::Tween handReturn;
  Platform::Tweening::Tween itemMove;
};

}  // namespace Vorn::Game::Component::Drag

/*
 * Runs one search from StartHand to the reveal of the found object. The frame and physics steps
 * feed a DragMovement that moves the hand, and the trigger callbacks choose one object and fill
 * fillTimer while the hand stays on it. At 1 the search completes: the hand returns to startPos
 * and then the object moves to its place. fillCompleted shuts off the dragging and the trigger
 * callbacks until the next StartHand, and searchObject names the object that owns the fill.
 */
#include "Runtime/Game/Component/Drag/HandDragSearch.h"

#include <algorithm>

#include "Platform/Physics/Collider.h"
#include "Platform/Time/Time.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Utils/VibrationUtils.h"

namespace Vorn::Game::Component::Drag {
namespace {

bool IsTarget(const Platform::Collider& other) {
  return other.sceneObject() && other.sceneObject()->CompareTag(HandDragSearch::TargetTag);
}

}  // namespace

void HandDragSearch::OnCreated() {
  _searchAnimatorHash = Platform::Animator::StringToHash("SetSearch");
  handAnimator = sceneObject()->Get<Platform::Animator>();
}

void HandDragSearch::StartHand(const glm::vec3& camStartLocalPosition) {
  fillTimer = 0;
  fillCompleted = false;
  searchObject = nullptr;
  isDetected = false;
  for (const auto& hand : hands) {
    if (auto* h = hand.get()) h->SetActive(true);
  }
  startPos = camStartLocalPosition;
  Platform::Transform* dragObject = dragMovementData.dragObject.get();
  if (!dragObject) return;
  // The object is placed before its local position is read below, because the drag limits are
  // built around that local position.
  dragObject->SetPosition(startPos);
  dragObject->sceneObject()->SetActive(true);

  const glm::vec3 local = dragObject->localPosition();
  const DragMovementData& d = dragMovementData;
  // With a local x of 2, xMin -1 and xMax 3 the hand may move from 1 to 5. A new DragMovement also
  // forgets any press held by the previous one.
  drag = std::make_unique<DragMovement>(dragObject, local.x + d.xMin, local.x + d.xMax, local.y + d.yMin,
                                        local.y + d.yMax, d.interpolationDivider, d.interpolationSpeed, d.moveType);
}

void HandDragSearch::FrameStep() {
  if (drag && !fillCompleted) drag->MyUpdate();
}

void HandDragSearch::PhysicsStep() {
  if (!drag || fillCompleted) return;
  drag->MyFixedUpdate();
  // Set after the movement step, so the animator shows the search pose just while a drag is in
  // progress.
  SetSearchFlag(drag->isInputDown);
}

// One search runs at a time, for the object it started on: others under the hand wait until it is left.
bool HandDragSearch::IsSearched(const Platform::Collider& other) const {
  const SearchObject* searched = searchObject.get();
  // The null test matters: without it, an object lacking a SearchObject would equal an empty
  // searchObject and count as searched.
  return searched != nullptr && other.sceneObject()->Get<SearchObject>() == searched;
}

void HandDragSearch::OnTriggerBegin(Platform::Collider& other) {
  // An object entered while no drag is in progress is not taken up here; the hand has to enter it
  // again during a drag.
  if (!IsTarget(other) || fillCompleted || !drag || !drag->isInputDown) return;
  if (searchObject && !IsSearched(other)) return;
  isDetected = true;
  searchObject = other.sceneObject()->Get<SearchObject>();
  if (auto* found = searchObject.get()) found->ActivateOutline();
  if (auto* bar = fillBarUI.get()) bar->SetActive(true);
}

void HandDragSearch::OnTriggerStay(Platform::Collider& other) {
  if (!IsTarget(other) || fillCompleted || !isDetected || !IsSearched(other)) return;
  Utils::VibrationUtils::VibrateSeries(Utils::VibrationUtils::VibrationType::Medium, 0.3f);
  if (auto* bar = fillBarUI.get()) bar->FillImage(fillTimer);
  // With fillSpeed 0.5 and a step of 0.02 each call adds 0.01, so a full bar takes about 100
  // steps, or 2 seconds.
  fillTimer = std::clamp(fillTimer + Platform::Time::fixedDeltaTime() * fillSpeed, 0.0f, 1.0f);
  if (fillTimer >= 1.0f) CompleteSearch();
}

void HandDragSearch::OnTriggerEnd(Platform::Collider& other) {
  if (!IsTarget(other) || fillCompleted || !IsSearched(other)) return;
  // IsSearched has just shown that searchObject is set, so it is used without a further test.
  searchObject->DeActivateOutline();
  if (auto* bar = fillBarUI.get()) bar->SetActive(false);
  fillTimer = 0;
  searchObject = nullptr;  // free for the next object the hand enters
}

void HandDragSearch::CompleteSearch() {
  // Set first, so that the trigger callbacks and both steps ignore whatever happens while the hand
  // travels back.
  fillCompleted = true;
  for (const auto& hand : hands) {
    if (auto* h = hand.get()) h->SetActive(false);
  }
  if (auto* bar = fillBarUI.get()) bar->SetActive(false);
  SetSearchFlag(false);
  Platform::Transform* dragObject = dragMovementData.dragObject.get();
  if (!dragObject) return;
  // The reveal waits for the hand's 0.3 second return. The callback uses this, so the tween is
  // kept in handReturn for OnDestroyed to kill.
  handReturn = Platform::Tweening::MoveTo(dragObject, startPos, 0.3f).OnComplete([this] {
    SetSearchFlag(false);
    SearchObject* found = searchObject.get();
    if (!found) return;
    found->ShowItem();
    if (auto* place = foundItemTransform.get()) {
      itemMove = Platform::Tweening::MoveTo(found->transform(), place->position(), 0.3f);
    }
  });
}

void HandDragSearch::SetSearchFlag(bool value) {
  if (auto* animator = handAnimator.get()) animator->SetBool(_searchAnimatorHash, value);
}

void HandDragSearch::OnDestroyed() {
  // The return is killed before the item's move, since its completion is what starts that move.
  handReturn.Kill();
  itemMove.Kill();
}

}  // namespace Vorn::Game::Component::Drag

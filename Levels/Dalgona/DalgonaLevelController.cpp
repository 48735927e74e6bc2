/*
 * Chooses one biscuit entry at the start and then carries it through carving and cracking,
 * reporting progress over the bus. SetHitObject leads from the last cut point to SET_PHASE2.
 * SetCrack then moves both hands, and the taking hand's tween runs on into BreakPiece, which ends
 * by publishing a fail, a resume or the success. Start has to run first, because the other methods
 * work on currentBiscuitLevel.
 */
#include "Levels/Dalgona/DalgonaLevelController.h"

#include <string>

#include "Levels/Dalgona/DalgonaLevelEvents.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/VibrationUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::DalgonaChallange {

using Events::VornBus;
using Game::Component::Sound::WhichSound;
using Utils::VibrationUtils;

// The remainder in C++ keeps the sign of the saved index, so a negative one is shifted up: with 4
// biscuits, 5 gives 1 and -1 gives 3. A count of zero returns 0 to avoid dividing by zero, so the
// caller must check for an empty list itself.
int DalgonaLevelController::BiscuitIndex(int savedIndex, int count) {
  if (count <= 0) return 0;
  const int index = savedIndex % count;
  return index < 0 ? index + count : index;
}

void DalgonaLevelController::Start() {
  if (levelBiscuitDatas.empty()) {
    Utils::VornLogger::LogError("Dalgona: no biscuit data");
    return;
  }
  _currentLevelIndex =
      BiscuitIndex(Data::DataView::Data().DalgonaChallangeLevelIndex, static_cast<int>(levelBiscuitDatas.size()));
  currentBiscuitLevel = levelBiscuitDatas[_currentLevelIndex];

  // Every biscuit is switched off first, as BuildDalgonaScene leaves them all active.
  for (auto& biscuit : bisquits) {
    if (biscuit) biscuit->SetActive(false);
  }
  if (_currentLevelIndex < static_cast<int>(bisquits.size()) && bisquits[_currentLevelIndex]) {
    bisquits[_currentLevelIndex]->SetActive(true);
  }
  if (levelPen && _currentLevelIndex < static_cast<int>(levelPenStartPos.size())) {
    levelPen->SetLocalPosition(levelPenStartPos[_currentLevelIndex]);
  }
  // An animator's place in the list forms its state name, so the order must match the scene's:
  // number 2 needs a state "Idle_2".
  for (size_t i = 0; i < drellCharAnimators.size(); ++i) {
    if (drellCharAnimators[i]) drellCharAnimators[i]->Play("Idle_" + std::to_string(i));
  }
  if (lineRenderer) {
    currentBiscuitLevel.lineRendPosRot.ReSetTransformValues(lineRenderer->transform(), true);
    lineRenderer->SetPositionCount(static_cast<int>(currentBiscuitLevel.lineRendPositions.size()));
    lineRenderer->SetPositions(currentBiscuitLevel.lineRendPositions);
  }
}

// Recounts all points on each call, so hitting the same collider twice does not raise the share. A
// null point counts as cut. With 8 points and 2 of them disabled, 0.25 is published.
void DalgonaLevelController::SetHitObject(Platform::Collider* collider) {
  auto& points = currentBiscuitLevel.hitPointsColliders;
  if (points.empty()) return;
  int cut = 0;
  for (auto& point : points) {
    if (point && point.get() == collider) point->SetEnabled(false);
    if (!point || !point->enabled()) ++cut;
  }
  VornBus::Publish(DalgonaLevelEvents::SET_FILLED_BAR, static_cast<float>(cut) / static_cast<float>(points.size()));
  if (cut == static_cast<int>(points.size())) {
    // The clock stops before cracking starts; left running, it could reach zero in phase 2 and
    // publish DALGONA_FAIL.
    VornBus::Publish(DalgonaLevelEvents::SET_COUNTDOWN, false);
    VornBus::Publish(DalgonaLevelEvents::SET_PHASE2);
  }
}

void DalgonaLevelController::SetCrack(bool isCrackFailed) {
  const auto& pieces = currentBiscuitLevel.crackDataHolder;
  if (crackCounter >= static_cast<int>(pieces.size())) {
    Utils::VornLogger::LogError("Dalgona: no piece left to crack");
    return;
  }
  const HandsBuscuitData piece = pieces[crackCounter];
  const struct {
    Platform::Transform* hand;
    const PositionRotationValues& pose;
    bool takes;
  } hands[] = {{rightHand.get(), piece.rightHand, piece.rightHandCrack},
               {leftHand.get(), piece.leftHand, !piece.rightHandCrack}};
  // Both hands move, but the two flags are opposites, so BreakPiece is hooked to one hand at most.
  for (const auto& h : hands) {
    if (!h.hand) continue;
    Bag().Add(Platform::Tweening::LocalMoveTo(h.hand, h.pose.Position, 0.3f));
    // The turn outlasts the move by 0.05 seconds, so its completion finds the hand already in
    // place.
    auto rotate = Bag().Add(Platform::Tweening::LocalRotateTo(h.hand, h.pose.Rotation, 0.35f));
    if (h.takes) {
      Platform::Transform* hand = h.hand;
      // h.pose refers into the local piece, which is gone when the tween completes, so the
      // callback needs its own copy.
      const PositionRotationValues pose = h.pose;
      rotate.OnComplete([this, hand, pose, piece, isCrackFailed] { BreakPiece(hand, pose, piece, isCrackFailed); });
    }
  }
}

void DalgonaLevelController::BreakPiece(Platform::Transform* hand, const PositionRotationValues& pose,
                                        const HandsBuscuitData& piece, bool isCrackFailed) {
  VibrationUtils::Vibrate(isCrackFailed ? VibrationUtils::VibrationType::Fail : VibrationUtils::VibrationType::Light);
  Platform::Transform* part = piece.breakPart.get();
  if (part) {
    // As a child of the hand, the part follows the pull-away tweens below.
    part->SetParent(hand);
    if (part->childCount() > 0) part->GetChild(0)->sceneObject()->SetActive(true);
  }
  VornBus::Publish(Events::SoundEvents::PLAY, WhichSound::CookieBreak);
  Bag().Add(Platform::Tweening::LocalRotateTo(hand, pose.Rotation + glm::vec3(0, -10, 0), 0.4f));
  Bag()
      .Add(Platform::Tweening::LocalMoveTo(hand, pose.Position + glm::vec3(0, 0, 0.1f), 0.45f))
      .OnComplete([this, part, isCrackFailed] {
        // Counting before the comparison makes the last piece end the level: with 3 pieces the
        // third break gives 3, which is not below 3. A failed crack is checked first, so it fails
        // even on the last piece.
        ++crackCounter;
        if (part) part->sceneObject()->SetActive(false);
        if (isCrackFailed) {
          VornBus::Publish(DalgonaLevelEvents::DALGONA_FAIL);
        } else if (crackCounter < static_cast<int>(currentBiscuitLevel.crackDataHolder.size())) {
          VornBus::Publish(DalgonaLevelEvents::RESUME_PHASE2);
        } else {
          VornBus::Publish(DalgonaLevelEvents::DALGONA_SUCCESS);
        }
      });
}

}  // namespace Vorn::Game::Levels::DalgonaChallange

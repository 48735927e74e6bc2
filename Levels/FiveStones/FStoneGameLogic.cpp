/*
 * Runs the rounds as a chain of tweens and delays, with `marbleInAir` and `catchPhase` as its
 * state. ReleaseMarbles scatters the marbles and has the hand fetch the action marble; ThrowOrWait
 * then plays the throw clip, whose event calls ThrowBall. While that marble is up, the hand
 * fetches a floor marble and ThrowOrWait, called again, opens the catch phase. CatchActionBall
 * closes the round and either queues the next throw or wins.
 */
#include "Levels/FiveStones/FStoneGameLogic.h"

#include <algorithm>
#include <utility>

#include "Levels/FiveStones/FStoneBall.h"
#include "Levels/FiveStones/FStoneCamManager.h"
#include "Levels/FiveStones/FStoneGameManager.h"
#include "Levels/FiveStones/FStoneUIManager.h"
#include "Platform/Input/Input.h"
#include "Platform/Random/Random.h"
#include "Platform/Render/Plane.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::FStone {

namespace Tw = Platform::Tweening;
using Utils::TimerUtils;

namespace {
void Show(Platform::Transform* t, bool active) {
  if (t) t->sceneObject()->SetActive(active);
}
}  // namespace

void FStoneGameLogic::Shuffle(TransformList& list) {
  const int n = static_cast<int>(list.size());
  // The last element has only itself to swap with, so the loop stops before it; empty and single
  // lists are left as they are.
  for (int i = 0; i + 1 < n; ++i) {
    const int j = Platform::Random::Range(i, n);
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
  }
}

void FStoneGameLogic::Start() {
  dynamicPositions = &marblePositions;
  Shuffle(marbles);
  if (marbles.empty() || !marbles[0]) {
    Utils::VornLogger::LogError("Five stones: no marbles to play with.", this);
    return;
  }
  // The action marble stays at index 0 until the first take, and ReleaseMarbles relies on that.
  actionMarble = marbles[0];
  Platform::SceneObject* marble = actionMarble->sceneObject();
  if (auto* mesh = marble->GetInChildren<Platform::MeshRenderer>(true)) {
    mesh->SetShadowCastingMode(Platform::ShadowCastingMode::Off);
  }
  rb = marble->Get<Platform::Rigidbody>();
  actionBall = marble->Get<FStoneBall>();
  if (actionBall) actionBall->actionBall = true;
  if (handAnimator) handAnimator->Play(IdleAnim);
}

void FStoneGameLogic::ReleaseMarbles() {
  for (auto& object : deActivates) {
    if (object) object->SetActive(false);
  }
  for (auto& object : activates) {
    if (object) object->SetActive(true);
  }
  if (!dynamicPositions || !startPosition) return;
  for (auto& marble : marbles) {
    if (!marble) continue;
    marble->SetPosition(startPosition->position());
    Shuffle(*dynamicPositions);
    if (dynamicPositions->empty()) {
      Utils::VornLogger::LogError("Five stones: fewer floor spots than marbles.", this);
      break;
    }
    Platform::Ref<Platform::Transform> spot = dynamicPositions->front();
    // Each spot is used once. This shrinks marblePositions itself, as dynamicPositions points to
    // it: five marbles need five spots and leave none.
    dynamicPositions->erase(dynamicPositions->begin());
    if (!spot) continue;
    Tw::Tween move = Bag().Add(Tw::MoveTo(marble.get(), spot->position(), kScatterTime));
    if (releaseEase) move.SetEase(releaseEase);
  }
  if (marbles.size() < 2) {
    Utils::VornLogger::LogError("Five stones: at least two marbles are needed.", this);
    return;
  }
  // Index 1, because the action marble still holds index 0 here.
  removedMarble = marbles[1];
  // Longer than the 0.5 second scatter, because Take reads the marble's position once, when it is
  // called, and would otherwise aim at a marble still on its way.
  Bag().Add(TimerUtils::Delay(kFirstTakeDelay)).OnComplete([this] {
    // From here the list holds just the floor marbles still to be won, so an empty list means the
    // play is won.
    marbles.erase(marbles.begin());
    if (rb) rb->SetIsKinematic(true);
    Take(true);
  });
}

void FStoneGameLogic::Take(bool first) {
  Platform::Ref<Platform::Transform> target = first ? actionMarble : removedMarble;
  if (!target || !handTransform) return;
  Bag().Add(Tw::MoveTo(handTransform.get(), target->position(), kTakeTime))
      .SetEase(Tw::Ease::Linear)
      .OnComplete([this, target] {
        Bag().Add(TimerUtils::Delay(kPickDelay)).OnComplete([this, target] {
          Show(target.get(), false);
          CrossFade(TakeAnim, kFade);
          if (!startPosition) return;
          Bag().Add(Tw::MoveTo(handTransform.get(), startPosition->position(), kBackTime))
              .SetEase(Tw::Ease::Linear)
              .SetDelay(kBackDelay)
              .OnComplete([this] { ThrowOrWait(); });
        });
      });
}

void FStoneGameLogic::ThrowOrWait() {
  // Only the clip is started here; `marbleInAir` is set later, when the clip's event reaches
  // ThrowBall.
  if (!marbleInAir) {
    CrossFade(Throw, kFade);
    return;
  }
  if (catchPhase || !actionMarble) return;
  const float shift = Platform::Random::Range(xBorders.x, xBorders.y);
  actionMarble->SetPosition(actionMarble->position() + actionMarble->right() * shift);
  if (uiManager) uiManager->CathBallTutorial();
  if (camManager) camManager->ChangeToCatch();
  Bag().Add(TimerUtils::Delay(kCatchPhaseDelay)).OnComplete([this] {
    // Set together with the marble's `move`, so the fall, the steering and the hand's catch all
    // become possible at the same moment.
    catchPhase = true;
    if (actionBall) actionBall->move = true;
    CrossFade(WaitAnim, kFade);
  });
}

void FStoneGameLogic::ThrowBall() {
  if (!handTransform || !actionMarble || !startPosition || !actionMarbleAimPosition) return;
  Bag().Add(Tw::RotateTo(handTransform.get(), {0, 0, 0}, kHandTurn));
  Show(actionMarble.get(), true);
  actionMarble->SetPosition(startPosition->position());
  Bag().Add(Tw::MoveTo(actionMarble.get(), actionMarbleAimPosition->position(), kThrowTime)).SetEase(Tw::Ease::Linear);
  marbleInAir = true;
  // The fetch overlaps the throw: it starts at 0.2 seconds and ends at about 1.15, well after the
  // marble has reached its aim point at 0.5.
  Bag().Add(TimerUtils::Delay(kSecondTakeDelay)).OnComplete([this] { Take(false); });
}

void FStoneGameLogic::FrameStep() {
  if (!marbleInAir || !catchPhase) {
    // Cleared outside the catch phase so that no steering carries over from one throw to the next.
    _isMouseControlActive = false;
    return;
  }
  if (Platform::Input::Pressed(0)) _isMouseControlActive = true;
  if (Platform::Input::Released(0)) {
    _isMouseControlActive = false;
  } else if (_isMouseControlActive) {
    FollowPointer();
  }
}

void FStoneGameLogic::FollowPointer() {
  Platform::Camera* camera = camManager ? camManager->MainCamera() : nullptr;
  if (!camera || !handTransform) return;
  const Platform::Ray ray = camera->ScreenPointToRay(Platform::Input::mousePosition());
  const Platform::Plane plane({0, 0, 1}, {0, 0, 0});
  float enter = 0;
  // The pointer is projected onto the plane z = 0; a ray that misses it counts as x = 0.
  const float x = plane.Raycast(ray, enter) ? ray.GetPoint(enter).x : 0.0f;
  glm::vec3 position = handTransform->position();
  // With the default borders a pointer at 1.7 puts the hand at 1, while -0.4 is kept. Only x
  // follows the pointer.
  position.x = std::clamp(x, xBorders.x, xBorders.y);
  handTransform->SetPosition(position);
}

void FStoneGameLogic::CatchActionBall(Platform::Transform* ball) {
  if (!ball || ball != actionMarble.get()) return;
  // With both flags down, steering stops, further triggers are ignored by the hand, and the next
  // ThrowOrWait starts a new throw.
  marbleInAir = false;
  catchPhase = false;
  if (rb) rb->SetIsKinematic(true);
  CrossFade(HoldIdle, kHoldFade);
  // The list shrinks by the marble fetched in this round: five marbles at the start leave four to
  // win, so the fourth catch ends the play.
  std::erase(marbles, removedMarble);
  if (conffetti) conffetti->Play();
  Show(actionMarble.get(), false);
  if (handTransform && startPosition) {
    Bag().Add(Tw::MoveTo(handTransform.get(), startPosition->position(), kCatchReturn)).SetEase(Tw::Ease::Linear);
  }
  if (marbles.empty()) {
    if (gameManager) gameManager->Win();
    if (winConfetti) winConfetti->Play();
    return;
  }
  Shuffle(marbles);
  // Chosen before the next throw is queued, since ThrowBall's fetch takes whatever removedMarble
  // then holds.
  removedMarble = marbles[0];
  // The view changes at 0.5 seconds and blends for another 0.5, so it settles as the next throw
  // begins at 1.0.
  Bag().Add(TimerUtils::Delay(kGameViewDelay)).OnComplete([this] {
    if (camManager) camManager->ChangeToGame();
  });
  Bag().Add(TimerUtils::Delay(kNextThrowDelay)).OnComplete([this] { ThrowOrWait(); });
}

void FStoneGameLogic::CrossFade(int state, float length) {
  if (handAnimator) handAnimator->CrossFade(state, length);
}

}  // namespace Vorn::Game::Levels::FStone

/*
 * Runs the match from the opening camera move to the verdict. Start puts the first marble in hand,
 * and Opening locks input, lets the opponent throw and unlocks input when the camera arrives. The
 * input manager then leads the turns, calling GetMarble for each further marble and Result after
 * the last throw. The verdict rests on where the marbles' transforms stand at that point.
 */
#include "Levels/MarbleWall/WallMarbleGameManager.h"

#include "Levels/MarbleWall/WallMarbleInputManager.h"
#include "Levels/MarbleWall/WallMarbleUIManager.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::MarbleWall {

using Events::LevelEvents;
using Utils::TimerUtils;
namespace Tw = Platform::Tweening;

namespace {
const glm::vec3 kHandPosition{0, 2, 0};
const glm::vec3 kEnemyStart{2.68f, 2.3f, 0.58f};
const glm::vec3 kResultCamPos{0, 12, 15.5f};
const glm::vec3 kResultCamRot{65, 0, 0};
}  // namespace

void WallMarbleGameManager::Start() {
  camStartPos = {5.3f, 13.9f, -11.5f};
  camStartRot = {35, 0, 0};
  camTargetPos = {0, 6, -10.85f};
  camTargetRot = {6.748f, 0, 0};
  GetMarble(0);
  Opening();
}

void WallMarbleGameManager::Opening() {
  if (WallMarbleUIManager* ui = uiManager.get()) {
    ui->SetTutorial(false);
    ui->SetInfo(false);
    ui->SetHealthPanel(false);
  }
  if (WallMarbleInputManager* input = inputManager.get()) input->SetCanThrow(false);
  Platform::Transform* camera = cam.get();
  if (camera) {
    camera->SetPosition(camStartPos);
    camera->SetEulerAngles(camStartRot);
  }
  if (Platform::Animator* animator = enemyAnimator.get()) animator->SetTrigger(throwTrigger);
  Bag().Add(TimerUtils::Delay(kEnemyDelay)).OnComplete([this] {
    WallMarbleThrow* marble = enemyMarble.get();
    if (!marble) return;
    // Reparenting comes before the reset, so the start position is set under the new parent.
    marble->transform()->SetParent(marbleHolder.get(), true);
    marble->ResetMarble(kEnemyStart);
    marble->Throw(kEnemyPower, kEnemyThrowX, 0);
  });
  if (!camera) return;
  Bag().Add(Tw::MoveTo(camera, camTargetPos, kCameraTime).SetDelay(kCameraDelay));
  // Input opens when this turn completes, 3 s into the opening (2 s delay plus 1 s of movement),
  // while the opponent's marble leaves at 0.5 s.
  Bag().Add(Tw::RotateTo(camera, camTargetRot, kCameraTime).SetDelay(kCameraDelay).OnComplete([this] {
    if (WallMarbleUIManager* ui = uiManager.get()) {
      ui->SetTutorial(true);
      ui->SetInfo(true);
      ui->SetHealthPanel(true);
    }
    if (WallMarbleInputManager* input = inputManager.get()) input->SetCanThrow(true);
  }));
}

void WallMarbleGameManager::GetMarble(int i) {
  if (i < 0 || i >= static_cast<int>(marbles.size())) return;
  if (WallMarbleThrow* marble = marbles[static_cast<size_t>(i)].get()) marble->ResetMarble(kHandPosition);
}

// Reads the marbles' present positions, so it is meaningful once they have stopped. With maxZ
// 21.93 the line is at 21.90: marbles at 18, 20.5 and 21.95 give 20.5. A marble still in hand has
// z 0 and is left out.
float WallMarbleGameManager::BestZ() const {
  float best = 0;
  for (const auto& ref : marbles) {
    const WallMarbleThrow* marble = ref.get();
    if (!marble) continue;
    const float z = marble->transform()->position().z;
    // Strictly short of the wall line: a marble exactly on it does not count either.
    if (z > 0 && z < marble->maxZ - WallMarbleThrow::kWallMargin && z > best) best = z;
  }
  return best;
}

void WallMarbleGameManager::Result() {
  const float best = BestZ();
  for (const auto& ref : marbles) {
    if (WallMarbleThrow* marble = ref.get()) {
      if (marble->PastWallLine(marble->transform()->position().z)) marble->SetHitWall(true);
    }
  }
  if (Platform::Transform* camera = cam.get()) {
    Bag().Add(Tw::MoveTo(camera, kResultCamPos, kCameraTime));
    Bag().Add(Tw::RotateTo(camera, kResultCamRot, kCameraTime));
  }
  if (Platform::SceneObject* line = linePlayer.get()) {
    // When no marble counts, best is 0 and the line appears at z 0.
    line->transform()->SetPosition({0, kLineY, best});
    line->SetActive(true);
  }
  if (Platform::SceneObject* line = lineEnemey.get()) line->SetActive(true);
  // The player's best is fixed before the wait and captured by value; the opponent's z is read
  // after it.
  Bag().Add(TimerUtils::Delay(kResultView)).OnComplete([this, best] {
    const WallMarbleThrow* enemy = enemyMarble.get();
    const float enemyZ = enemy ? enemy->transform()->position().z : 0;
    // Strictly greater, so a tie is a loss. A missing opponent marble counts as z 0, and then any
    // counted marble wins.
    const bool won = best > enemyZ;
    if (won) {
      if (Platform::SceneObject* object = confetti.get()) object->SetActive(true);
    }
    Common::PublishLevelEnd(won ? LevelEvents::GameResult::Success : LevelEvents::GameResult::Fail, kShowDelay);
  });
}

}  // namespace Vorn::Game::Levels::MarbleWall

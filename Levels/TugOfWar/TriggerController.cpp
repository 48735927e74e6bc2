/*
 * Ends the game when a team's trigger meets a finish collider, and switches camera views as it
 * passes the camera colliders. The ending is a chain in which each step starts the next on
 * completion: the blade drops, the team and rope tip over, then a delay runs out and the result is
 * published. Which team carries this component, told by isUs, decides the outcome.
 */
#include "Levels/TugOfWar/TriggerController.h"

#include "Levels/TugOfWar/CamController.h"
#include "Levels/TugOfWar/GameManager.h"
#include "Levels/TugOfWar/TapController.h"
#include "Levels/TugOfWar/UIManager.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/Sound/WhichSound.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::TugOfWar {

namespace T = Platform::Tweening;
using Events::LevelEvents;

void TriggerController::OnTriggerBegin(Platform::Collider& other) {
  const int layer = other.sceneObject()->layer();
  if (camColliderLayer.Contains(layer)) ChangeCam(isUs ? 2 : 1);
  if (finishColliderLayer.Contains(layer)) Finish();
}

void TriggerController::OnTriggerEnd(Platform::Collider& other) {
  if (camColliderLayer.Contains(other.sceneObject()->layer())) ChangeCam(0);
}

void TriggerController::Finish() {
  GameManager* manager = GameManager::instance();
  // The first finish decides the play; a later contact (the falling team brushing a line) changes
  // nothing.
  if (!manager || manager->GameOver()) return;
  // Set before the blade moves, because the guard above relies on it while the chain is still
  // running.
  manager->SetGameOver(true);
  // The opponents' team reaching the finish is the player's win.
  if (!isUs) manager->SetWin(true);
  ShowBlade(true);
  if (Platform::Transform* blade = guillotine.get()) {
    Bag().Add(T::LocalMoveYTo(blade, kGuillotineY, kGuillotineSeconds)).OnComplete([this] { Fall(); });
  } else {
    // Without a blade there is no tween to wait for, so the chain goes on at once.
    Fall();
  }
}

void TriggerController::Fall() {
  ChangeCam(0);
  GameManager* manager = GameManager::instance();
  const bool win = manager && manager->Win();
  if (TapController* tap = tapController.get()) tap->PlayWinnerFall(win);
  Events::VornBus::Publish(Events::SoundEvents::PLAY, Vorn::Game::Component::Sound::WhichSound::GlassFallSound);
  auto tipOver = [](Platform::Transform* t) {
    const glm::vec3 euler = t->localEulerAngles();
    return T::LocalRotateTo(t, {kTipOverAngle, euler.y, euler.z}, kTipOverSeconds).SetEase(T::Ease::OutBounce);
  };
  if (Platform::Transform* r = rope.get()) Bag().Add(tipOver(r));
  // The chain hangs on this team's tween alone, so a missing rope does not hold it up.
  Bag().Add(tipOver(transform())).OnComplete([this] { AfterTipOver(); });
}

void TriggerController::AfterTipOver() {
  GameManager* manager = GameManager::instance();
  const bool win = manager && manager->Win();
  if (win && manager->SuccesParticle()) manager->SuccesParticle()->SetActive(true);
  ShowBlade(false);
  // The sink and the end delay start together; the result waits for the delay, not the sink.
  Bag().Add(T::LocalMoveYTo(transform(), kSinkY, kSinkSeconds));
  Bag().Add(Utils::TimerUtils::Delay(kEndDelay)).OnComplete([this] {
    if (UIManager* ui = UIManager::instance(); ui && ui->tapTap) ui->tapTap->SetActive(false);
    Common::PublishLevelEnd(isUs ? LevelEvents::GameResult::Fail : LevelEvents::GameResult::Success, 0.0f);
  });
}

void TriggerController::ChangeCam(int i) {
  if (CamController* cam = camController.get()) cam->ChangeCam(i);
}

void TriggerController::ShowBlade(bool shown) {
  Platform::Transform* blade = guillotine.get();
  // Toggles the first child, not the guillotine object that is being moved.
  if (blade && blade->childCount() > 0) blade->GetChild(0)->sceneObject()->SetActive(shown);
}

}  // namespace Vorn::Game::Levels::TugOfWar

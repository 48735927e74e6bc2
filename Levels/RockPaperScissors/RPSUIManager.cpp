/*
 * Carries a bout from button press to result. A press reaches ChooseHandState, which shuts the
 * turn, has HandController play the bout and keeps the outcome until the delay ends; ApplyOutcome
 * then reopens the turn or ends the level. The game manager's CanIPlay flag is what stops a second
 * press from starting a bout while one is running.
 */
#include "Levels/RockPaperScissors/RPSUIManager.h"

#include <string>

#include "Levels/RockPaperScissors/HandController.h"
#include "Levels/RockPaperScissors/RPSGameManager.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Game/Component/Sound/WhichSound.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VibrationUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::RockPaper {

using Events::LevelEvents;
using Sound = Vorn::Game::Component::Sound::WhichSound;

void RPSUIManager::Start() {
  auto bind = [this](Platform::UI::Button* button, RPSHandState state) {
    if (!button) return;
    _disposables.Add(Extensions::ButtonExtensions::AddObservableClickEvent(
        button, [this](int type) { ChooseHandState(type); }, static_cast<int>(state)));
  };
  bind(rockButton.get(), RPSHandState::Rock);
  bind(paperButton.get(), RPSHandState::Paper);
  bind(scissorsButton.get(), RPSHandState::Scissors);
}

void RPSUIManager::OnDestroyed() {
  _disposables.Dispose();
  bag.Dispose();
}

void RPSUIManager::ChooseHandState(int type) {
  RPSGameManager* game = RPSGameManager::instance();
  if (!game || !game->CanIPlay()) return;
  // An unknown shape is turned away before anything changes, so the buttons stay up and the turn
  // stays open.
  if (type < static_cast<int>(RPSHandState::Rock) || type > static_cast<int>(RPSHandState::Scissors)) {
    Utils::VornLogger::LogError("RPSUIManager: no hand shape " + std::to_string(type));
    return;
  }
  ScaleButtons(0);
  game->SetCanIPlay(false);
  HandController* hands = handController.get();
  if (!hands) return;
  const auto me = static_cast<RPSHandState>(type);
  const int outcome = RPSOutcome(me, hands->PlayBout(me));
  // The outcome is settled now and captured by value; only its effects wait. The callback uses
  // this, so the delay goes into bag, which OnDestroyed disposes.
  bag.Add(Utils::TimerUtils::Delay(kOutcomeDelay)).OnComplete([this, outcome] { ApplyOutcome(outcome); });
}

void RPSUIManager::ApplyOutcome(int outcome) {
  RPSGameManager* game = RPSGameManager::instance();
  if (!game) return;
  ScaleButtons(1);
  Utils::VibrationUtils::Vibrate(Utils::VibrationUtils::VibrationType::Light);
  // A draw costs no heart: the buttons are already growing back, and the turn simply reopens.
  if (outcome == 0) {
    game->SetCanIPlay(true);
    return;
  }
  const bool won = outcome > 0;
  Events::VornBus::Publish(Events::SoundEvents::PLAY, won ? Sound::InLevelSuccess : Sound::InLevelFail);
  // A reference, so the decrement below changes the loser's own counter.
  int& health = won ? _healthEnemy : _healthMe;
  --health;
  // The lowered health is also the index of the heart to break: going from 3 to 2 breaks
  // hearts[2], so hearts go from the end of the list and the last one is hearts[0].
  LoseHeart(won ? enemyHealthList : meHealthList, health);
  if (health > 0) {
    game->SetCanIPlay(true);
    return;
  }
  if (won && game->SuccesParticle()) game->SuccesParticle()->SetActive(true);
  Common::PublishLevelEnd(won ? LevelEvents::GameResult::Success : LevelEvents::GameResult::Fail, 0.0f);
}

void RPSUIManager::LoseHeart(const std::vector<Platform::Ref<Platform::SceneObject>>& hearts, int index) {
  if (index < 0 || index >= static_cast<int>(hearts.size()) || !hearts[index]) {
    Utils::VornLogger::LogError("RPSUIManager: no heart " + std::to_string(index));
    return;
  }
  Platform::Transform* heart = hearts[index]->transform();
  for (int i = 0; i < heart->childCount() && i < 3; ++i) heart->GetChild(i)->sceneObject()->SetActive(i != 0);
}

void RPSUIManager::ScaleButtons(float to) {
  if (Platform::SceneObject* holder = buttonsParent.get()) {
    bag.Add(Platform::Tweening::ScaleTo(holder->transform(), to, kButtonsScaleSeconds));
  }
}

}  // namespace Vorn::Game::Levels::RockPaper

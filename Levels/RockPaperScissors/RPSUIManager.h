#pragma once
// The rock-paper-scissors screen: the three shape buttons, both rows of hearts, and the bout's
// outcome applied three seconds after the choice (a heart lost, or the level's end at no hearts).

#include <vector>

#include "Levels/RockPaperScissors/RPSHandState.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Runtime/Game/Levels/Common/LevelBag.h"
#include "Runtime/Tool/Singleton.h"

namespace Vorn::Game::Levels::RockPaper {

class HandController;

class RPSUIManager : public Tool::Singleton<RPSUIManager> {
 public:
  static constexpr float kButtonsScaleSeconds = 0.5f;
  static constexpr float kOutcomeDelay = 3.0f;
  static constexpr int kHearts = 3;

  void Start() override;
  void OnDestroyed() override;

  /// The player's choice (1 rock, 2 paper, 3 scissors); ignored unless the player may play.
  void ChooseHandState(int type);

  int HealthMe() const { return _healthMe; }
  int HealthEnemy() const { return _healthEnemy; }

  Platform::Ref<HandController> handController;
  Platform::Ref<Platform::SceneObject> buttonsParent;
  std::vector<Platform::Ref<Platform::SceneObject>> meHealthList;
  std::vector<Platform::Ref<Platform::SceneObject>> enemyHealthList;
  Platform::Ref<Platform::UI::Button> rockButton;
  Platform::Ref<Platform::UI::Button> paperButton;
  Platform::Ref<Platform::UI::Button> scissorsButton;

 private:
  void ApplyOutcome(int outcome);
  /// Loses the heart at `index` of `hearts`: child 0 hides, children 1 and 2 show.
  void LoseHeart(const std::vector<Platform::Ref<Platform::SceneObject>>& hearts, int index);
  void ScaleButtons(float to);

  Platform::Rx::CompositeDisposable _disposables;
  Common::LevelBag bag;
  int _healthMe = kHearts;
  int _healthEnemy = kHearts;
};

}  // namespace Vorn::Game::Levels::RockPaper

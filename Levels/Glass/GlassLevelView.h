#pragma once
// The bridge's screen: the bridge data, the tutorial hint, the countdown and the two jump buttons,
// which pop in shortly after the start and shrink away at the end.

#include <vector>

#include "Levels/Glass/GlassLevelData.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Platform/UI/Button.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::Glass {

class GlassTimer;

class GlassLevelView : public Common::LevelBehaviour {
 public:
  static constexpr float kOpenDelay = 0.5f;
  static constexpr float kScaleDuration = 0.3f;
  static constexpr float kButtonStagger = 0.1f;
  static constexpr float kTutorialDelay = 0.25f;
  static constexpr float kCloseDuration = 0.15f;

  std::vector<GlassLevelDataSO> levels;  // only the first is played
  Platform::Ref<Platform::SceneObject> tutorialGO;
  Platform::Ref<Platform::Transform> timerUI;
  std::vector<Platform::Ref<Platform::Transform>> buttons;
  Platform::Ref<Platform::UI::Button> leftButton;
  Platform::Ref<Platform::UI::Button> rightButton;
  Platform::Ref<GlassTimer> glassTimer;

  /// The bridge played: the first data asset, or nullptr when there is none.
  const GlassLevelDataSO* GetCurrentLevelData() const { return levels.empty() ? nullptr : &levels[0]; }

  /// Resets and wires the countdown, listens to the level and opens the UI after a moment.
  void Init();
  void SetSubscriptions();
  void SetUnSubscriptions();
  /// The first jump: hides the tutorial hint.
  void PlayerStartedPlaying();
  void UIOpenAnimations();
  /// The level's end: shrinks the buttons away.
  void CloseButtons();
  void Dispose() override;

 private:
  bool subscribed = false;
};

}  // namespace Vorn::Game::Levels::Glass

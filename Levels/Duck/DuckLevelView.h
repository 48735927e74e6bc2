#pragma once
// The duck pond's screen: the tutorial hint, the hit counter with its progress bar, the clock's
// opening animation, and the win on the fifteenth hit.

#include <vector>

#include "Levels/Duck/DuckLevelDataSO.h"
#include "Levels/Duck/DuckTimer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::Duck {

class DuckLevelView : public Common::LevelBehaviour {
 public:
  static constexpr float kOpenDelay = 0.5f;
  static constexpr float kFillTime = 0.1f;

  // Scene values.
  std::vector<DuckLevelDataSO> levels;  // kept for the level data; not read by the play
  Platform::Ref<Platform::SceneObject> tutorialGO;
  Platform::Ref<Platform::ParticleSystem> succParticle;
  Platform::Ref<Platform::Transform> timerTransform;
  Platform::Ref<DuckTimer> duckTimer;
  Platform::Ref<Platform::Transform> fillTransform;
  Platform::Ref<Platform::UI::Image> fillImage;
  Platform::Ref<Platform::UI::Text> fillLabel;
  int hitClownCount = 0;
  float maxClountCount = 15;
  bool isLevelCompleted = false;
  Platform::Ref<Platform::Transform> aimImage;

  /// Subscribes the view and the countdown, resets the clock and opens the screen after 0.5 s.
  void Init();
  void SetSubscriptions();
  void SetUnSubscriptions();
  void PlayerStartedPlaying();
  /// Pops in the tutorial hint, the aim, the bar and the clock.
  void UIOpenAnimations();
  void OnClownHit(Platform::Ref<Platform::Transform> hit);
  void OnLevelCompleted(bool isSucc);
  void Dispose() override;

 private:
  bool subscribed = false;
  bool isPlayerStarted = false;
  Platform::Tweening::Tween fillTween;
};

}  // namespace Vorn::Game::Levels::Duck

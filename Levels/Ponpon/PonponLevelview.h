#pragma once
// The ponpon level's screen: the count of hits still needed, the clock's pop-in and the tutorial hint.
// Counts the kicks (five in a row win), starts over on a ground touch, and plays the hit sounds once the
// player has touched the screen.

#include "Levels/Ponpon/PonponTimer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Game::Levels::Ponpon {

class PonponLevelview : public Common::LevelBehaviour {
 public:
  /// Seconds after Init before the clock and the hint pop in.
  static constexpr float kOpenDelay = 0.5f;

  Platform::Ref<Platform::SceneObject> tutorialGO;
  Platform::Ref<Platform::ParticleSystem> succParticle;
  Platform::Ref<Platform::Transform> timerUI;
  Platform::Ref<Platform::UI::Text> bounceLabel;
  float wantedBounceCount = 5.0f;
  float tmpBounceCount = 0.0f;
  Platform::Ref<PonponTimer> ponponTimer;
  bool isPlayerStart = false;
  bool isLevelOn = false;

  /// Resets the clock, subscribes, shows the full count, and opens the screen after `kOpenDelay`.
  void Init();
  void SetSubscriptions();
  void SetUnSubscriptions();
  /// A ground touch: the count starts over.
  void BallHitGround();
  /// A kick: one hit fewer needed; none left wins.
  void PlayerHitBall();
  /// Marks the play won, tells the level, and plays the success effect.
  void LevelSuccess();
  /// The first press: sounds on, hint off.
  void PlayerStartedPlaying();
  /// The clock and the hint pop in.
  void UIOpenAnimations();
  void Dispose() override;

 private:
  void ShowCount();

  Utils::DelayTask openWait;
  bool subscribed = false;
};

}  // namespace Vorn::Game::Levels::Ponpon

#pragma once
// Links the circle jump's player, rivals, bar and UI, and reports the result once: the player down
// loses, both rivals down wins.

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

class CircleJumpPlayer;
class CircleJumpEnemy;
class CircleJumpRotater;
class CircleUIManager;

class CircleJumpGameManager : public Platform::Component {
 public:
  static constexpr float kShowDelay = 2.0f;

  Platform::Ref<CircleJumpPlayer> player;
  Platform::Ref<CircleJumpEnemy> enemy1;
  Platform::Ref<CircleJumpEnemy> enemy2;
  Platform::Ref<CircleJumpRotater> rotater;
  Platform::Ref<CircleUIManager> uIManager;

  /// Lets the bar move.
  void Play();
  /// Shows or hides the tap-to-jump hint.
  void SecondTutorail(bool show);
  /// The player is down: the rivals cheer and the level is lost.
  void Loss();
  /// After a rival's fall: both down wins.
  void CheckOutcome();

  bool IsEnded() const { return ended; }

 private:
  bool ended = false;
};

}  // namespace Vorn::Game::Levels::ZQ::CircleJump

#pragma once
// The computer runners: they start at random moments after every green and stop just after the doll
// starts turning, except the ones the current shoot-list entry picks, which run on into red and are
// shot. A shot runner (id 2 and up) brings one of two replacement runners onto the field.

#include <vector>

#include <glm/glm.hpp>

#include "Levels/RedGreen/LightState.h"
#include "Levels/RedGreen/Shootable.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Game::Levels::RedGreenLight {

class RedGreenBossManager;
class RedGreenPlayerBehaviour;

class RedGreenAIManager : public Platform::Component {
 public:
  /// Runners running from the start; the rest of `ais` are replacements.
  static constexpr int kStartRunners = 6;
  /// The level's minimum of computer runners (six running, two replacements).
  static constexpr int kMinRunners = 8;

  Platform::Ref<RedGreenPlayerBehaviour> player;
  Platform::Ref<RedGreenBossManager> bossManager;
  std::vector<Platform::Ref<RedGreenPlayerBehaviour>> ais;
  std::vector<Shootable> shootList;
  /// Where a replacement stands relative to the player, indexed by the shot runner's id - 1.
  std::vector<glm::vec3> aiPosByPlayerBased;

  void LightsChanged(LightState state);
  void RandomMovementStart();
  void RandomMovementStop();
  /// Brings the next replacement runner in after runner `moveIndex` was shot.
  void SendNewActivePlayer(int moveIndex);

  const std::vector<Platform::Ref<RedGreenPlayerBehaviour>>& ActiveChars() const { return activeChars; }
  int NextCharIndex() const { return nextCharIndex; }
  int TargetShootIndex() const { return targetShootIndex; }

  void OnCreated() override;
  void PhysicsStep() override;
  void OnDestroyed() override;

 private:
  /// Replaces slot `i`'s pending wait with a new one.
  void SetDelay(int i, float seconds, bool canMove);

  std::vector<Platform::Ref<RedGreenPlayerBehaviour>> activeChars;
  std::vector<Utils::DelayTask> aiDelays;
  Platform::Tweening::Tween newPlayer;
  int charCount = 0;
  int nextCharIndex = kStartRunners;
  int targetShootIndex = 0;
};

}  // namespace Vorn::Game::Levels::RedGreenLight

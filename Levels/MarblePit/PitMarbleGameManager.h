#pragma once
// Runs the marble pit: three throws each, the opponent first, turns switching when a throw ends;
// after the sixth throw the level ends with Success when the player has at least as many marbles in
// the pit as the opponent.

#include <string>
#include <vector>

#include "Levels/MarblePit/PitMarbleThrow.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::MarblePit {

class PitMarbleInputManager;
class PitMarbleUIManager;

class PitMarbleGameManager : public Common::LevelBehaviour {
 public:
  static constexpr int kThrowsEach = 3;
  static constexpr float kInHandTime = 0.5f;     // before the opponent's throw animation, and again before the release
  static constexpr float kEnemyThrowX = 1.87f;
  static constexpr float kEndDelay = 1.0f;
  static constexpr float kShowDelay = 2.0f;

  Platform::Ref<Platform::Transform> enemyMarbleHolder;      // the opponent's hand
  Platform::Ref<Platform::Transform> enemyMarbleHolderBase;  // what a released marble moves under
  Platform::Ref<Platform::Animator> enemyAnimator;
  Platform::Ref<PitMarbleInputManager> inputManager;
  Platform::Ref<PitMarbleUIManager> uiManager;
  Platform::Ref<Platform::SceneObject> confetti;
  std::vector<Platform::Ref<PitMarbleThrow>> enemyMarbles;
  std::vector<Platform::Ref<PitMarbleThrow>> playerMarbles;
  Platform::Ref<PitMarbleThrow> enemyActiveMarble;
  std::string throwHashString = "Throw";
  int enemyThrowCount = 0;
  int playerThrowCount = 0;
  int playerScore = 0;
  int enemyScore = 0;
  bool isPlayer = false;  // whose turn; the opponent begins

  /// The end of a throw (its flight stood, or it dropped into the pit): counts a player's throw, hands
  /// the turn over and goes on.
  void ThrowEnded(bool isPlyr);
  /// Hides the player's icon for this throw and gives the marble to throw.
  PitMarbleThrow* GetPlayerMarble();
  /// A marble in the pit scores for its owner.
  void SetScore(bool isPlayerScored);
  /// The end after the sixth throw, else the next turn.
  void SwitchTurn();
  /// The opponent's throw: in hand, the throw animation, then the release.
  void SendEnemyMarble();

  /// True once the end has been scheduled.
  bool IsFinished() const { return finished; }

 protected:
  void Start() override;

 private:
  void PlayerTurn();
  void ReleaseEnemyMarble();
  void Finish();

  bool finished = false;
};

}  // namespace Vorn::Game::Levels::MarblePit

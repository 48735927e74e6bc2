#pragma once
// Decides the five-stones play: hands the camera manager its start action (scatter the marbles) and
// publishes the one end message two seconds after the win or the loss.

#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::FStone {

class FStoneGameLogic;
class FStoneCamManager;
class FStoneUIManager;

class FStoneGameManager : public Common::LevelBehaviour {
 public:
  static constexpr float kEndDelay = 2.0f;

  Platform::Ref<FStoneGameLogic> gameLogic;
  Platform::Ref<FStoneCamManager> camManager;
  Platform::Ref<FStoneUIManager> uiManager;

  bool IsWin = false;
  bool IsLost = false;

  /// Once decided, later calls of Win and Loss do nothing.
  void Win();
  void Loss();
  /// Releases the marbles (nothing in the level calls it).
  void StartGame();

  void Start() override;

 private:
  void End(bool success);
};

}  // namespace Vorn::Game::Levels::FStone

#pragma once
// The tug of war's state: whether the pull has started, whether the game is over and who won, and the
// confetti shown on a win. The level's components reach it through GameManager::instance().

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Tool/Singleton.h"

namespace Vorn::Game::Levels::TugOfWar {

class GameManager : public Tool::Singleton<GameManager> {
 public:
  bool FirstTouch() const { return _firstTouch; }
  void SetFirstTouch(bool value) { _firstTouch = value; }
  bool Win() const { return _win; }
  void SetWin(bool value) { _win = value; }
  bool GameOver() const { return _gameOver; }
  void SetGameOver(bool value) { _gameOver = value; }
  Platform::SceneObject* SuccesParticle() const { return succesParticle.get(); }

  Platform::Ref<Platform::SceneObject> succesParticle;

 private:
  bool _firstTouch = false;
  bool _win = false;
  bool _gameOver = false;
};

}  // namespace Vorn::Game::Levels::TugOfWar

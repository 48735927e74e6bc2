#pragma once
// The rock-paper-scissors level's state: whether the player may choose a hand, and the confetti of a
// win. The level's components reach it through RPSGameManager::instance().

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Tool/Singleton.h"

namespace Vorn::Game::Levels::RockPaper {

class RPSGameManager : public Tool::Singleton<RPSGameManager> {
 public:
  Platform::SceneObject* SuccesParticle() const { return succesParticle.get(); }
  bool CanIPlay() const { return _canIPlay; }
  void SetCanIPlay(bool value) { _canIPlay = value; }

  Platform::Ref<Platform::SceneObject> succesParticle;

 private:
  bool _canIPlay = true;
};

}  // namespace Vorn::Game::Levels::RockPaper

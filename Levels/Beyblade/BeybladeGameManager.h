#pragma once
// The beyblade level's flow: shows the timing bar once every rope is wound, launches the top, and
// reports the result a second later (success when the pin stood in its good zone at the launch).

#include <glm/glm.hpp>

#include "Levels/Dalgona/DalgonaLevelUIPinController.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

class BeybladeGameManager : public Vorn::Game::Levels::Common::LevelBehaviour {
 public:
  Platform::Ref<Platform::Transform> cam;
  glm::vec3 targetRot{0};
  glm::vec3 targetPos{0};
  Platform::Ref<Platform::SceneObject> confetti;
  Platform::Ref<Platform::SceneObject> ropeTut;
  Platform::Ref<Platform::SceneObject> releaseTut;
  Platform::Ref<Platform::SceneObject> barUI;
  Platform::Ref<Platform::SceneObject> ropes;
  Platform::Ref<Platform::SceneObject> beyblade;
  Platform::Ref<Vorn::Game::Levels::DalgonaChallange::DalgonaLevelUIPinController> barControl;
  Platform::Ref<Platform::Animator> anim;
  int successAnimHash = Platform::Animator::StringToHash("Success");
  int failAnimHash = Platform::Animator::StringToHash("Fail");

  void OnCreated() override;

  /// Every rope is wound: the launch hint and the timing bar come up.
  void RopeDone();
  /// Launches the top; the result follows one second later.
  void ReleaseBeyblade();
  void GameSuccess();
  void GameFailed();

  /// True once the top has been launched.
  bool IsReleased() const { return released; }

 private:
  bool released = false;
};

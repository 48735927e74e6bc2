#pragma once
// One team's end of the rope in the tug of war. Its trigger turns the camera towards a team that
// nears the middle, and when the team is dragged over its finish line the game is over: the
// guillotine cuts the rope, the winners fall back, and the level ends (a loss when it is the
// player's team).

#include "Platform/Physics/LayerMask.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::TugOfWar {

class CamController;
class TapController;

class TriggerController : public Common::LevelBehaviour {
 public:
  static constexpr float kGuillotineY = 2.8f;
  static constexpr float kGuillotineSeconds = 0.5f;
  static constexpr float kTipOverAngle = 90.0f;
  static constexpr float kTipOverSeconds = 0.6f;
  static constexpr float kSinkY = -5.0f;
  static constexpr float kSinkSeconds = 0.5f;
  static constexpr float kEndDelay = 0.5f;

  void OnTriggerBegin(Platform::Collider& other) override;
  void OnTriggerEnd(Platform::Collider& other) override;

  Platform::LayerMask finishColliderLayer;
  Platform::LayerMask camColliderLayer;
  Platform::Ref<TapController> tapController;
  Platform::Ref<CamController> camController;
  bool isUs = false;
  Platform::Ref<Platform::Transform> rope;
  Platform::Ref<Platform::Transform> guillotine;

 private:
  void Finish();
  void Fall();
  void AfterTipOver();
  void ChangeCam(int i);
  void ShowBlade(bool shown);
};

}  // namespace Vorn::Game::Levels::TugOfWar

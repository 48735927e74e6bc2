#pragma once
// On the ball: a clown touched by the ball is reported as a hit and the ball bursts.

#include "Levels/Duck/DuckBallController.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::Duck {

class DuckBallCollider : public Platform::Component {
 public:
  static constexpr const char* kEnemyTag = "Enemy";

  Platform::Ref<DuckBallController> ballController;

  void OnTriggerBegin(Platform::Collider& other) override;
};

}  // namespace Vorn::Game::Levels::Duck

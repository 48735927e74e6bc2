#pragma once
// Loads the ponpon level through the level framework for a test and finds its pieces; fabricates the
// ball's contacts with the leg and the ground.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Levels/Ponpon/PonponBall.h"
#include "Levels/Ponpon/PonponLevelview.h"
#include "Levels/Ponpon/PonponPlayerController.h"
#include "Levels/Ponpon/PonponScene.h"
#include "Levels/Ponpon/PonponTimer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Tests/Levels/LevelTest.h"

namespace PonponTesting {

using namespace Vorn::Game::Levels::Ponpon;

class PonponFixture : public LevelTests::LevelTest {
 public:
  PonponFixture() : LevelTest(kPonponSceneName, RegisterPonponScene) {}

  /// Loads the level and steps until the input manager runs the player.
  void Load() {
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    ASSERT_TRUE(FindParts(ball, view, player, timer));
    ASSERT_TRUE(Platform::Player::RunUntil([&] { return player->GetDragMovement() != nullptr; }, 1.0));
    leg = player->dragObjectTransform->sceneObject()->Get<Platform::Collider>();
    Platform::SceneObject* groundObject = FindTagged(PonponBall::kGroundTag);
    ground = groundObject ? groundObject->Get<Platform::Collider>() : nullptr;
    ASSERT_TRUE(leg && ground && ground->sceneObject()->CompareTag(PonponBall::kGroundTag));
  }

  /// The ball's contact callback, as the physics step delivers it, with `other`.
  void Touch(Platform::Collider* other) {
    Platform::Collision contact;
    contact.otherCollider = Platform::Ref<Platform::Collider>(other);
    static_cast<Platform::Component*>(ball)->OnContactBegin(contact);
  }
  void Kick() { Touch(leg); }
  void HitGround() { Touch(ground); }

  PonponBall* ball = nullptr;
  PonponLevelview* view = nullptr;
  PonponPlayerController* player = nullptr;
  PonponTimer* timer = nullptr;
  Platform::Collider* leg = nullptr;
  Platform::Collider* ground = nullptr;
};

}  // namespace PonponTesting

#pragma once
// Shared set-up of the basketball tests: a fresh game state, the scene registered, and helpers to
// find the level's parts and count what was published.

#include <gtest/gtest.h>

#include <string>

#include "Levels/Basketball/BasketballScene.h"
#include "Levels/Basketball/BasketballSceneData.h"
#include "Levels/Basketball/Pool/ZQ_PoolSystem.h"
#include "Levels/Basketball/ZQ_Ball.h"
#include "Levels/Basketball/ZQ_GameManager.h"
#include "Levels/Basketball/ZQ_HoopCanvas.h"
#include "Levels/Basketball/ZQ_ThrowBall.h"
#include "Levels/Basketball/ZQ_UIManager.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"
#include "Tests/Levels/LevelTest.h"

namespace BasketballTest {

using namespace Vorn::Game::Levels::ZQ::Basketball;
using Platform::Player;
using Platform::SceneLoader;

class BasketballFixture : public LevelTests::LevelTest {
 protected:
  BasketballFixture() : LevelTest(kBasketballSceneName, RegisterBasketballScene, 11) {}

  /// Loads `scene` through the level framework and finds the level's parts.
  void Load(const std::string& scene = kBasketballSceneName) {
    ASSERT_NO_FATAL_FAILURE(LoadLevel(scene));
    startTime = Platform::Time::realtimeSinceStartup();
    ASSERT_TRUE(FindParts(thrower, manager, canvas, pool));
  }

  /// Steps until a ball waits on the start point.
  ZQ_Ball* WaitForBall(double limit = 3.0) {
    if (!Player::RunUntil([&] { return thrower->CurrentBall() != nullptr; }, limit)) return nullptr;
    return thrower->CurrentBall();
  }

  glm::vec2 ScreenOf(const ZQ_Ball& ball) const {
    return glm::vec2(Platform::Camera::main()->WorldToScreenPoint(ball.transform()->position()));
  }

  /// Registers a copy of the level built from changed data under `name`.
  template <class Change>
  static void RegisterVariant(const std::string& name, Change change) {
    auto data = LoadBasketballSceneData();
    ASSERT_TRUE(data);
    change(*data);
    const BasketballSceneData variant = *data;
    SceneLoader::Register(name, [variant](Platform::Scene& scene) { BuildBasketballScene(scene, variant); });
  }

  double startTime = 0;
  ZQ_ThrowBall* thrower = nullptr;
  ZQ_GameManager* manager = nullptr;
  ZQ_HoopCanvas* canvas = nullptr;
  Pool::ZQ_PoolSystem* pool = nullptr;
};

}  // namespace BasketballTest

/*
 * Runs the loading scene on the simulated player and checks that it fills its bar and hands over
 * to the main scene, or logs an error when that scene is not registered. The scenes are built by
 * callbacks registered by name, and the handover is seen by looking up which scenes are loaded. A
 * separate table test checks how the current level splits into a season and a level inside it.
 */
#include <gtest/gtest.h>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Runtime/Game/GlobalValues.h"
#include "Runtime/Game/LoadingScene.h"

namespace {

using Platform::Player;
using Platform::SceneLoader;

class LoadingSceneTest : public ::testing::Test {
 protected:
  void SetUp() override { Player::Reset(); }
  void TearDown() override { Player::Reset(); }
};

TEST_F(LoadingSceneTest, FillsTheBarToSixTenthsThenReplacesEveryScene) {
  SceneLoader::Register("MainSceneNew", [](Platform::Scene& scene) { scene.CreateSceneObject("Menu"); });
  SceneLoader::Register("Loader", [](Platform::Scene& scene) {
    auto* bar = Platform::UI::CreateElement(scene, "Bar")->sceneObject()->AddComponent<Platform::UI::Slider>();
    auto* loading = scene.CreateSceneObject("Loading")->AddComponent<Vorn::Game::LoadingScene>();
    loading->slider = bar;
  });
  SceneLoader::LoadScene("Loader");
  auto* loading = SceneLoader::FindFirst<Vorn::Game::LoadingScene>();
  auto* bar = SceneLoader::FindFirst<Platform::UI::Slider>();
  ASSERT_TRUE(loading && bar);

  // 101 steps of 0.01 s (each at least a frame); the shown progress stops at 0.6.
  Player::RunFor(1.0);
  EXPECT_NE(SceneLoader::GetSceneByName("Loader"), nullptr);
  EXPECT_LE(loading->progress(), 0.6f);
  ASSERT_TRUE(Player::RunUntil([] { return SceneLoader::GetSceneByName("MainSceneNew") != nullptr; }, 5.0));
  // The target takes the place of the loading scene and is not loaded beside it.
  EXPECT_EQ(SceneLoader::GetSceneByName("Loader"), nullptr);
}

TEST_F(LoadingSceneTest, AMissingTargetSceneIsAnErrorLine) {
  Platform::Log::Capture log;
  // SetUp doesn't touch the scene registry, so a target registered by another test could still be
  // there.
  SceneLoader::Unregister("MainSceneNew");
  // No slider is assigned here, so the component also has to cope without a bar.
  SceneLoader::Register("Loader", [](Platform::Scene& scene) {
    scene.CreateSceneObject("Loading")->AddComponent<Vorn::Game::LoadingScene>();
  });
  SceneLoader::LoadScene("Loader");
  Player::RunFor(0.5);
  EXPECT_TRUE(log.Contains("Failed to load scene: MainSceneNew"));
  EXPECT_NE(SceneLoader::GetSceneByName("Loader"), nullptr);
}

TEST(GlobalValuesTest, SeasonAndLevelInside) {
  struct Case {
    int level, season, inside;
  };
  // A season has ten levels: 25 gives season 2 and level 5 inside it, and 9 and 10 lie on either
  // side of the first boundary.
  for (const Case c : {Case{0, 0, 0}, Case{9, 0, 9}, Case{10, 1, 0}, Case{25, 2, 5}}) {
    Vorn::Data::DataView::Data().CurrentLevel = c.level;
    EXPECT_EQ(Vorn::Game::GlobalValues::CurrentSeason(), c.season) << c.level;
    EXPECT_EQ(Vorn::Game::GlobalValues::CurrentLevelInside(), c.inside) << c.level;
  }
  // There is no fixture to clear the shared data, so the level is put back by hand for later
  // tests.
  Vorn::Data::DataView::Data().CurrentLevel = 0;
}

}  // namespace

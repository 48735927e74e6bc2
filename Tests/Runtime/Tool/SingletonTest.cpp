/*
 * Checks how managers claim, find and give up the single slot kept for their type. Small manager
 * classes are put on scene objects, and scenes are loaded and unloaded while the slot is read
 * through Exists() and instance(). The plain kind leaves a later copy running, while the kept kind
 * outlives a scene change and removes the later copy's object.
 */
#include <gtest/gtest.h>

#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Runtime/Tool/Singleton.h"
#include "Runtime/Tool/SingletonDont.h"

using namespace Platform;

namespace {

class GameManager : public Vorn::Tool::Singleton<GameManager> {
 public:
  // Counting steps shows that a copy which is not the instance still gets its frame calls.
  void FrameStep() override { ++updates; }
  int updates = 0;
};

class UIManager : public Vorn::Tool::Singleton<UIManager> {};

class Keeper : public Vorn::Game::Tool::SingletonDont<Keeper> {};

class SingletonTest : public ::testing::Test {
 protected:
  // The tests count on an empty slot at the start: the search test expects nullptr before it loads
  // anything.
  void SetUp() override { Player::Reset(); }
  void TearDown() override { Player::Reset(); }
};

TEST_F(SingletonTest, FirstCreatedIsTheInstanceAndALaterCopyRunsUnregistered) {
  auto* first = SceneLoader::CreateSceneObject("A")->AddComponent<GameManager>();
  auto* second = SceneLoader::CreateSceneObject("B")->AddComponent<GameManager>();
  EXPECT_TRUE(GameManager::Exists());
  EXPECT_EQ(GameManager::instance(), first);
  EXPECT_FALSE(UIManager::Exists()) << "each type has its own slot";
  Player::Step();
  EXPECT_EQ(second->updates, 1);
  EXPECT_EQ(GameManager::instance(), first);
}

TEST_F(SingletonTest, InstanceSearchesTheLoadedScenesWhenNoneIsRegistered) {
  EXPECT_EQ(GameManager::instance(), nullptr);
  GameManager* seen = nullptr;
  SceneLoader::Register("Level", [&](Scene& scene) {
    auto* hidden = scene.CreateSceneObject("Hidden");
    // The inactive manager is created first, so a search that accepted inactive objects could
    // return it in place of the wanted one.
    hidden->SetActive(false);
    hidden->AddComponent<GameManager>();
    auto* wanted = scene.CreateSceneObject("Manager")->AddComponent<GameManager>();
    seen = GameManager::instance();  // before its OnCreated: found by the search
    EXPECT_EQ(seen, wanted);
  });
  SceneLoader::LoadScene("Level", LoadMode::Additive);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(GameManager::instance(), seen);
}

TEST_F(SingletonTest, ManagerDestroyedWithItsSceneCountsAsNoneAndTheNextRegisters) {
  SceneLoader::Register("Level", [](Scene& scene) { scene.CreateSceneObject("M")->AddComponent<GameManager>(); });
  SceneLoader::LoadScene("Level", LoadMode::Additive);
  GameManager* old = GameManager::instance();
  ASSERT_NE(old, nullptr);
  SceneLoader::UnloadSceneAsync("Level");
  // The unload is asynchronous, so a frame has to pass before the slot is read.
  Player::Step();
  EXPECT_FALSE(GameManager::Exists());
  SceneLoader::LoadScene("Level", LoadMode::Additive);
  EXPECT_TRUE(GameManager::Exists());
  EXPECT_NE(GameManager::instance(), nullptr);
}

TEST_F(SingletonTest, QuittingClearsTheRegistration) {
  SceneLoader::CreateSceneObject("A")->AddComponent<GameManager>();
  auto* copy = SceneLoader::CreateSceneObject("B")->AddComponent<GameManager>();
  // Called on the copy, not on the registered first manager.
  copy->OnAppQuit();  // any live manager of the type clears it
  EXPECT_FALSE(GameManager::Exists());
}

TEST_F(SingletonTest, KeptVariantSurvivesLoadsAndALaterCopyDestroysItsObject) {
  SceneLoader::Register("Level", [](Scene& scene) { scene.CreateSceneObject("K")->AddComponent<Keeper>(); });
  SceneLoader::LoadScene("Level", LoadMode::Single);
  Keeper* kept = Keeper::instance();
  ASSERT_NE(kept, nullptr);
  // The second load builds another Keeper while the first is still alive, which sets up the
  // duplicate.
  SceneLoader::LoadScene("Level", LoadMode::Single);
  Player::Step();
  EXPECT_EQ(Keeper::instance(), kept);
  int alive = 0;
  // instance() alone would not reveal a leftover copy, so the objects of the loaded scenes are
  // counted.
  for (Scene* s : SceneLoader::Loaded()) {
    for (const auto& o : s->Objects()) alive += o->Get<Keeper>() ? 1 : 0;
  }
  EXPECT_EQ(alive, 1);
}

}  // namespace

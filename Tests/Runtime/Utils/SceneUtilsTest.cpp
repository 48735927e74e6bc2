#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Utils/SceneUtils.h"

using namespace Vorn::Utils;
using Platform::Player;
using Platform::SceneLoader;
namespace Log = Platform::Log;

namespace {

// What one subscription heard, in order.
struct Heard {
  std::vector<std::string> events;
  Platform::Rx::Disposable Listen(const Platform::Rx::Observable<SceneUtils::Unit>& source) {
    return source.Subscribe([this](const SceneUtils::Unit&) { events.push_back("next"); },
                            [this](const Platform::Rx::Error& e) { events.push_back("error: " + e.message); },
                            [this] { events.push_back("completed"); });
  }
};

const std::vector<std::string> kSuccess{"next", "completed"};

class SceneUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    Vorn::Data::DataView::Clear();
    SceneLoader::Register("Main", [](Platform::Scene& s) { s.CreateSceneObject("Root"); });
    SceneLoader::Register("Level", [](Platform::Scene& s) {
      s.CreateSceneObject("A");
      s.CreateSceneObject("B");
    });
    SceneLoader::LoadScene("Main");
  }
  void TearDown() override {
    Player::Reset();
    Vorn::Data::DataView::Clear();
  }
};

TEST_F(SceneUtilsTest, LoadIsAdditiveAndNotifiesOnALaterFrame) {
  Heard heard;
  heard.Listen(SceneUtils::LoadSceneAsync("Level"));
  EXPECT_TRUE(heard.events.empty());
  EXPECT_FALSE(SceneUtils::IsSceneLoaded("Level"));
  Player::Step();
  EXPECT_EQ(heard.events, kSuccess);
  EXPECT_TRUE(SceneUtils::IsSceneLoaded("Level"));
  EXPECT_TRUE(SceneUtils::IsSceneLoaded("Main"));
}

TEST_F(SceneUtilsTest, EachSubscriptionLoadsAgainAndDisposingOnlySilencesOne) {
  auto load = SceneUtils::LoadSceneAsync("Level");
  Heard first;
  Heard second;
  first.Listen(load);
  second.Listen(load).Dispose();
  Player::Step();
  EXPECT_EQ(first.events, kSuccess);
  EXPECT_TRUE(second.events.empty());
  EXPECT_EQ(SceneLoader::sceneCount(), 3);  // Main and two Level scenes
}

TEST_F(SceneUtilsTest, UnknownSceneIsReportedOnTheErrorChannel) {
  Heard heard;
  heard.Listen(SceneUtils::LoadSceneAsync("Nowhere"));
  Player::Step();
  EXPECT_EQ(heard.events, (std::vector<std::string>{"error: Failed to load scene Nowhere"}));
}

TEST_F(SceneUtilsTest, UnloadNotifiesOnceTheSceneIsGone) {
  SceneLoader::LoadScene("Level", Platform::LoadMode::Additive);
  Heard heard;
  heard.Listen(SceneUtils::UnloadSceneAsync("Level"));
  EXPECT_TRUE(heard.events.empty());
  Player::Step();
  EXPECT_EQ(heard.events, kSuccess);
  EXPECT_FALSE(SceneUtils::IsSceneLoaded("Level"));
}

TEST_F(SceneUtilsTest, UnloadingASceneThatIsNotLoadedLogsAnErrorAndReportsSuccess) {
  Log::Capture log;
  Heard heard;
  heard.Listen(SceneUtils::UnloadSceneAsync("Level"));
  EXPECT_EQ(heard.events, kSuccess);
  EXPECT_EQ(log.Count(Log::Level::Error, "DebugError [Vorn] Failed to unload scene Level"), 1);
}

TEST_F(SceneUtilsTest, ActivationSetsTheRootsDuringTheSubscription) {
  Platform::Scene* level = SceneLoader::LoadScene("Level", Platform::LoadMode::Additive);
  Heard off;
  off.Listen(SceneUtils::DeactivateSceneAsync("Level"));
  EXPECT_EQ(off.events, kSuccess);
  for (auto* root : level->GetRootSceneObjects()) EXPECT_FALSE(root->activeSelf());
  Heard on;
  on.Listen(SceneUtils::ActivateSceneAsync("Level"));
  EXPECT_EQ(on.events, kSuccess);
  for (auto* root : level->GetRootSceneObjects()) EXPECT_TRUE(root->activeSelf());

  Heard missing;
  missing.Listen(SceneUtils::ActivateSceneAsync("Nowhere"));
  EXPECT_EQ(missing.events, (std::vector<std::string>{"error: Scene Nowhere is not loaded"}));
}

}  // namespace

#pragma once
// The fixture every level's tests start from. Before each test it clears what an earlier play leaves
// behind (the frame loop, the physics world, the bus, the context, the data view, the vibration switch),
// seeds the random numbers when the level asks for a seed, and registers the level's scene. After each
// test it drops the harness and the level scope's parent, and clears the same things again.
//
//   class MarbleWallTest : public LevelTests::LevelTest {
//    protected:
//     MarbleWallTest() : LevelTest(kMarbleWallSceneName, RegisterMarbleWallScene, 7) {}
//   };
//
//   TEST_F(MarbleWallTest, ShortThrowsLose) {
//     LoadLevel();
//     ASSERT_TRUE(harness->RunUntilEnd(20));
//     EXPECT_EQ(Count("sound_events.play", "9"), 3);
//   }

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/SceneObject.h"
#include "Runtime/Game/Component/Sound/WhichSound.h"
#include "Tools/Autoplay/LevelHarness.h"

namespace LevelTests {

class LevelTest : public ::testing::Test {
 public:
  /// The level under test: the scene it loads, the function that registers that scene (none: the
  /// tests register their own), and the seed the random numbers start from (none: left as the reset
  /// leaves them).
  LevelTest(std::string scene, void (*registerScene)(), std::optional<uint32_t> seed = std::nullopt)
      : levelScene(std::move(scene)), registerLevel(registerScene), levelSeed(seed) {}

  void SetUp() override;
  void TearDown() override;

  /// Makes a new harness (dropping the one before, as only one may tap the bus) and loads `scene`,
  /// the level's own scene when empty, through the level framework.
  void LoadLevel(const std::string& scene = {}) {
    harness.reset();
    harness = std::make_unique<Vorn::Autoplay::LevelHarness>();
    loadedScene = scene.empty() ? levelScene : scene;
    ASSERT_TRUE(harness->Load(loadedScene));
  }

  /// Unloads the level through the framework and steps `seconds` more: nothing of the level may publish
  /// or end after its unload.
  void UnloadAndExpectQuiet(double seconds) {
    ASSERT_TRUE(harness->Unload());
    const std::size_t afterUnload = harness->Records().size();
    Platform::Player::RunFor(seconds);
    EXPECT_EQ(harness->Records().size(), afterUnload)
        << "the level published after its unload: " << harness->Records().back().key;
    EXPECT_EQ(harness->EndCount(), 0);
  }

  /// How many publishes the harness saw under `key`, of those only the ones with `description` when
  /// one is given.
  int Count(std::string_view key, std::string_view description = {}) const {
    int count = 0;
    for (const auto& record : harness->Records()) {
      count += record.key == key && (description.empty() || record.description == description);
    }
    return count;
  }

  /// How many times the level played `sound` (publishes of the sound topic whose payload, as the bus
  /// trace writes it, is that sound's number).
  int CountSound(Vorn::Game::Component::Sound::WhichSound sound) const {
    return Count("sound_events.play", std::to_string(static_cast<int>(sound)));
  }

  /// The first active component of type T in the loaded scenes, or null.
  template <class T>
  static T* Find() {
    return Platform::SceneLoader::FindFirst<T>();
  }

  /// Points each of `parts` at the first active component of its type; true when every one was found.
  ///   ASSERT_TRUE(FindParts(manager, input, ui));
  template <class... T>
  static bool FindParts(T*&... parts) {
    ((parts = Find<T>()), ...);
    return ((parts != nullptr) && ...);
  }

  /// The scene LoadLevel loaded last (null before, or once it is unloaded).
  Platform::Scene* LevelScene() const { return Platform::SceneLoader::GetSceneByName(loadedScene); }

  /// Every component of type T on the objects of the level's scene, in the scene's order.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    if (Platform::Scene* scene = LevelScene()) {
      for (const auto& object : scene->Objects()) {
        if (auto* part = object->template Get<T>()) found.push_back(part);
      }
    }
    return found;
  }

  /// The first object of the level's scene tagged `tag`, or null.
  Platform::SceneObject* FindTagged(const std::string& tag) const {
    if (Platform::Scene* scene = LevelScene()) {
      for (const auto& object : scene->Objects()) {
        if (object->CompareTag(tag)) return object.get();
      }
    }
    return nullptr;
  }

  std::unique_ptr<Vorn::Autoplay::LevelHarness> harness;

 private:
  std::string levelScene;
  std::string loadedScene;
  void (*registerLevel)();
  std::optional<uint32_t> levelSeed;
};

}  // namespace LevelTests

#pragma once
// Loads the red-green scene (from its data file, or from changed data), watches the bus through the
// tap and drives the frame loop, for the level's tests.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Levels/RedGreen/RGLLevelEvents.h"
#include "Levels/RedGreen/RedGreenAIManager.h"
#include "Levels/RedGreen/RedGreenBossManager.h"
#include "Levels/RedGreen/RedGreenGameManager.h"
#include "Levels/RedGreen/RedGreenInputManager.h"
#include "Levels/RedGreen/RedGreenPlayerBehaviour.h"
#include "Levels/RedGreen/RedGreenScene.h"
#include "Levels/RedGreen/RedGreenUIManager.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/RedGreenBot.h"

namespace RedGreenTests {

using namespace Vorn::Game::Levels::RedGreenLight;
using Vorn::Events::LevelEvents;
using Vorn::Events::PublishRecord;
using Vorn::Events::VornBus;
using Vorn::Game::Component::Sound::WhichSound;

// One publish as the tap saw it, with the scaled time it happened at.
struct Seen {
  std::string key;
  double time = 0;
  bool stored = false;
  std::optional<LightState> light;
  std::optional<LevelEvents::OnLevelEnd> end;
  std::optional<WhichSound> sound;
};

inline bool IsLevelTopic(const Seen& s) {
  return s.key.rfind("red_green_level_events.", 0) == 0 || s.end.has_value();
}

// The level is loaded on its own here (no level framework, so no harness): the fixture taps the bus
// itself to see the lights, sounds and end messages with the time they came.
class RedGreenTest : public LevelTests::LevelTest {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  RedGreenTest() : LevelTest(kScene, nullptr) {}

  void SetUp() override {
    LevelTest::SetUp();
    VornBus::SetTap([this](const PublishRecord& r) { Record(r); });
  }

  /// The data of the shipped file.
  static RedGreenSceneData FileData() {
    auto data = LoadRedGreenSceneData();
    EXPECT_TRUE(data.has_value());
    return data.value_or(RedGreenSceneData{});
  }

  /// Loads the level built from `data` (the shipped file when omitted) and runs its first frame.
  void Load(std::optional<RedGreenSceneData> data = std::nullopt, uint32_t seed = 1) {
    Platform::Random::Seed(seed);
    const RedGreenSceneData used = data ? *data : FileData();
    Platform::SceneLoader::Register(kScene, [used](Platform::Scene& scene) { BuildRedGreenScene(scene, used); });
    ASSERT_NE(Platform::SceneLoader::LoadScene(kScene, Platform::LoadMode::Additive), nullptr);
    Platform::Player::Step();
  }

  static RedGreenSceneData WithShootList(std::vector<std::vector<int>> entries) {
    RedGreenSceneData data = FileData();
    data.shootList.clear();
    for (auto& ids : entries) data.shootList.push_back({std::move(ids)});
    return data;
  }

  RedGreenGameManager* Game() const { return Find<RedGreenGameManager>(); }
  RedGreenBossManager* Doll() const { return Find<RedGreenBossManager>(); }
  RedGreenAIManager* AI() const { return Find<RedGreenAIManager>(); }
  RedGreenUIManager* UI() const { return Find<RedGreenUIManager>(); }
  RedGreenPlayerBehaviour* Runner(int id) const { return Doll()->players.at(id).get(); }

  void Press() { Platform::Pointer::Press({540, 800}); }
  void Release() { Platform::Pointer::Release(); }
  /// Press and let go: the play starts and the runner barely moves.
  void StartIdle() {
    Platform::Pointer::Tap({540, 800});
    Platform::Player::Step();
    Platform::Player::Step();
  }

  /// Steps until `done` holds; fails the test when it does not within `limit` seconds.
  void RunUntil(const std::function<bool()>& done, double limit, const char* what) {
    EXPECT_TRUE(Platform::Player::RunUntil(done, limit)) << "timed out waiting for " << what;
  }

  /// Lets a bot play until the level ends (or `limit` seconds pass).
  void PlayBot(bool win, double limit) {
    Vorn::Autoplay::RedGreenBot bot(win);
    const double end = Platform::Time::unscaledTime() + limit;
    while (Ends().empty() && Platform::Time::unscaledTime() < end) {
      bot.FrameStep();
      Platform::Player::Step();
    }
  }

  std::vector<Seen> Ends() const { return Where([](const Seen& s) { return s.end.has_value(); }); }
  std::vector<Seen> Lights() const { return Where([](const Seen& s) { return s.light.has_value(); }); }
  std::vector<Seen> Lights(LightState state) const {
    return Where([state](const Seen& s) { return s.light == state; });
  }
  int Sounds(WhichSound sound, double from, double to) const {
    return static_cast<int>(Where([&](const Seen& s) {
                              return s.key == "sound_events.play" && s.sound == sound && s.time >= from && s.time <= to;
                            }).size());
  }
  std::vector<Seen> Where(const std::function<bool(const Seen&)>& keep) const {
    std::vector<Seen> out;
    for (const Seen& s : seen) {
      if (keep(s)) out.push_back(s);
    }
    return out;
  }

  std::vector<Seen> seen;

 private:
  static constexpr const char* kScene = "RedGreenTestLevel";

  void Record(const PublishRecord& r) {
    Seen s;
    s.key = r.key;
    s.time = Platform::Time::time();
    s.stored = r.stored;
    if (r.payload) {
      if (const auto* light = std::any_cast<LightState>(r.payload)) s.light = *light;
      if (const auto* sound = std::any_cast<WhichSound>(r.payload)) s.sound = *sound;
      if (const auto* end = std::any_cast<std::shared_ptr<LevelEvents::OnLevelEnd>>(r.payload)) s.end = **end;
    }
    seen.push_back(s);
  }
};

}  // namespace RedGreenTests

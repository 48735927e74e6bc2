#pragma once
// Plays one level scene for a test or a bot: loads it by name through the game's level framework (the
// level manager behind its transition, as the game does), steps the frame loop until the level ends,
// and reports the end messages it saw. It watches the bus through the tap, never as a subscriber, so
// the bus keeps whatever nobody listened to, exactly as in the game; after the unload it can tell
// which of the level's topics the bus still holds (what the next play would be handed).
//
//   LevelHarness harness;
//   ASSERT_TRUE(harness.Load("DuckPond"));
//   ASSERT_TRUE(harness.RunUntilEnd(40, [&] { bot.Step(); }));
//   EXPECT_EQ(harness.EndCount(), 1);
//   EXPECT_EQ(harness.End()->result, LevelEvents::GameResult::Success);
//   ASSERT_TRUE(harness.Unload());
//   EXPECT_TRUE(harness.LeftOnBus({"duck_events."}).empty());
//
// One harness at a time: it owns the bus tap while it lives. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/PublishRecord.h"

namespace Vorn::Game::Level {
class LevelManager;
}

namespace Vorn::Autoplay {

class LevelHarness {
 public:
  struct EndMessage {
    Events::LevelEvents::GameResult result = Events::LevelEvents::GameResult::Fail;
    float showDelay = 0.0f;
  };

  /// What the tap saw of one publish.
  struct Record {
    Events::BusChannel channel = Events::BusChannel::Typed;
    std::string key;
    bool stored = false;
    std::string description;
  };

  LevelHarness();
  ~LevelHarness();
  LevelHarness(const LevelHarness&) = delete;
  LevelHarness& operator=(const LevelHarness&) = delete;

  /// Asks the level framework to load `sceneName` (registered with SceneLoader) and steps until the
  /// scene is loaded and the level start announced; false when that takes longer than `limitSeconds`.
  bool Load(const std::string& sceneName, double limitSeconds = 5.0);
  /// Steps (running `eachFrame` before every frame) until an end message has been published; false when
  /// none came within `limitSeconds`.
  bool RunUntilEnd(double limitSeconds, const std::function<void()>& eachFrame = {});
  /// Steps `seconds` more (a level goes on after its end message: effects, further completions).
  void RunFor(double seconds, const std::function<void()>& eachFrame = {});
  /// Unloads the level scene through the level framework and steps until it is gone.
  bool Unload(double limitSeconds = 5.0);

  /// Every LevelEvents::OnLevelEnd seen, in order.
  const std::vector<EndMessage>& Ends() const { return ends; }
  int EndCount() const { return static_cast<int>(ends.size()); }
  /// The first end message, if any.
  std::optional<EndMessage> End() const;

  /// Every publish seen since the harness was made.
  const std::vector<Record>& Records() const { return records; }

  /// After Unload: the topics starting with one of `prefixes` ("duck_events.") that were stored at some
  /// publish and are still held by the bus, with the number of messages held. Checking takes them off
  /// the bus.
  std::vector<std::pair<std::string, int>> LeftOnBus(const std::vector<std::string>& prefixes);

 private:
  void OnPublish(const Events::PublishRecord& record);

  std::shared_ptr<Game::Level::LevelManager> manager;
  std::string hostScene;
  std::string levelScene;
  bool started = false;
  std::vector<EndMessage> ends;
  std::vector<Record> records;
};

}  // namespace Vorn::Autoplay

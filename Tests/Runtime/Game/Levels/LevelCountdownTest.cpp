/*
 * Drives a countdown through its whole life: set up, started by a topic, counted down by the
 * player's frames, and ended by a topic, by reaching zero or by destruction. TestTimer connects
 * the start and end topics to the countdown, and its completion can publish the end topic itself.
 * Publishing calls the subscribers at once, so state may be checked right after it, while counting
 * needs the player to run.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"
#include "Platform/UI/Text.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Levels/Common/LevelCountdown.h"

using namespace Vorn::Game::Levels::Common;
using Platform::Player;
using Platform::Time;
using Vorn::Events::Topic;
using Vorn::Events::VornBus;

namespace {

constexpr Topic<> kStarted{"clock_events.player_started"};
constexpr Topic<bool> kCompleted{"clock_events.level_completed"};

// A countdown as the scoped levels write theirs; `endsLevel` makes its completion publish the level's end,
// which comes straight back into its own stop.
class TestTimer : public LevelCountdown {
 public:
  bool endsLevel = true;
  int completions = 0;

  void SetSubscriptions() override {
    VornBus::Subscribe(kStarted, this, &TestTimer::StartTimer);
    VornBus::Subscribe(kCompleted, this, &TestTimer::LevelCompleted);
  }
  // Mirrors SetSubscriptions pair by pair; a pair left out here would leave the bus calling a
  // destroyed countdown.
  void SetUnSubscriptions() override {
    VornBus::Unsubscribe(kStarted, this, &TestTimer::StartTimer);
    VornBus::Unsubscribe(kCompleted, this, &TestTimer::LevelCompleted);
  }
  // Takes the topic's bool to fit its signature and ignores it: won or lost, the count stops.
  void LevelCompleted(bool) { LevelEnd(); }

 protected:
  // With endsLevel set, the publish runs LevelCompleted and so LevelEnd before it returns, which
  // means the stop happens while the completion is still under way. Without it the flag stays on
  // until someone else ends the level.
  void OnCountdownComplete() override {
    ++completions;
    if (!endsLevel) return;
    VornBus::Publish(kCompleted, false);
    isCountDownOn = false;
  }
};

class LevelCountdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    VornBus::ResetForTests();
    Vorn::Data::DataView::Clear();
    auto* object = Platform::SceneLoader::CreateSceneObject("Timer");
    label = object->AddComponent<Platform::UI::Text>();
    timer = object->AddComponent<TestTimer>();
    timer->timerLabel = label;
  }
  void TearDown() override {
    Player::Reset();
    VornBus::ResetForTests();
    Vorn::Data::DataView::Clear();
  }

  Platform::UI::Text* label = nullptr;
  TestTimer* timer = nullptr;
};

// Hundredths are cut off, not rounded: 0.999 gives 00:99 and 1.234 gives 01:23. Seconds don't roll
// over into minutes, so 125.25 gives 125:25, and a time below zero shows as 00:00.
TEST(LevelCountdownDisplay, SecondsAndHundredths) {
  struct Case {
    float seconds;
    const char* text;
  };
  for (const Case& c : {Case{29.5f, "29:50"}, Case{30.0f, "30:00"}, Case{1.234f, "01:23"}, Case{0.999f, "00:99"},
                        Case{0.0f, "00:00"}, Case{-0.4f, "00:00"}, Case{125.25f, "125:25"}}) {
    EXPECT_EQ(LevelCountdown::FormatTime(c.seconds), c.text) << c.seconds;
  }
}

TEST_F(LevelCountdownTest, CountsScaledFrameTimeFromTheStartTopicAndStopsOnTheEndTopic) {
  timer->Init();
  EXPECT_EQ(label->text(), "30:00");
  Player::RunFor(0.5);
  EXPECT_FLOAT_EQ(timer->timerCount, 30.0f) << "nothing counts before the start topic";

  // At half speed one second of running takes 0.5 from the count, from 30 to 29.5. The tolerance
  // leaves room for a frame more or less.
  Time::SetTimeScale(0.5f);
  VornBus::Publish(kStarted);
  EXPECT_TRUE(timer->isCountDownOn);
  Player::RunFor(1.0);
  EXPECT_NEAR(timer->timerCount, 29.5f, 0.02f);
  EXPECT_EQ(label->text(), LevelCountdown::FormatTime(timer->timerCount));

  Time::SetTimeScale(0.0f);
  const float paused = timer->timerCount;
  Player::RunFor(0.5);
  EXPECT_FLOAT_EQ(timer->timerCount, paused);

  Time::SetTimeScale(1.0f);
  VornBus::Publish(kCompleted, true);
  EXPECT_FALSE(timer->isCountDownOn);
  EXPECT_FALSE(timer->IsCounting());
  const float stopped = timer->timerCount;
  // Longer than the full 30 seconds, so a count that was still running in secret would reach zero
  // and show up in completions.
  Player::RunFor(31.0);
  EXPECT_FLOAT_EQ(timer->timerCount, stopped);
  EXPECT_EQ(timer->completions, 0);
}

TEST_F(LevelCountdownTest, CompletionThatEndsTheLevelReEntersItsStopSafely) {
  // Set ahead of Init, which prepares the count and its label.
  timer->maxDuration = 1;
  timer->Init();
  VornBus::Publish(kStarted);
  Player::RunFor(1.5);

  EXPECT_EQ(timer->completions, 1);
  EXPECT_EQ(label->text(), "00:00");
  EXPECT_FLOAT_EQ(timer->timerCount, 0.0f);
  EXPECT_FALSE(timer->isCountDownOn);
  EXPECT_FALSE(timer->IsCounting());
  // A further second, as long as the whole count, must not bring a second completion.
  Player::RunFor(1.0);
  EXPECT_EQ(timer->completions, 1);

  // Nothing of the finished count is left in the way of a new one.
  timer->StartTimer();
  Player::RunFor(0.5);
  // Half a second into a count of 1 leaves 0.5, so StartTimer has filled the count up again from
  // the 0 at which the last one ended.
  EXPECT_NEAR(timer->timerCount, 0.5f, 0.05f);
  EXPECT_TRUE(timer->IsCounting());
  Player::RunFor(1.0);
  EXPECT_EQ(timer->completions, 2);
}

TEST_F(LevelCountdownTest, CountdownThatStaysOnFiresOnceAndStopsOnTheLaterEnd) {
  timer->endsLevel = false;
  timer->maxDuration = 1;
  timer->Init();
  VornBus::Publish(kStarted);
  Player::RunFor(2.0);
  EXPECT_EQ(timer->completions, 1);
  // Reaching zero doesn't clear the flag by itself; here the end topic does so later.
  EXPECT_TRUE(timer->isCountDownOn);
  VornBus::Publish(kCompleted, false);
  EXPECT_FALSE(timer->isCountDownOn);
}

TEST_F(LevelCountdownTest, DestroyedMidCountStopsAndUnsubscribes) {
  timer->Init();
  VornBus::Publish(kStarted);
  Player::RunFor(0.2);
  timer->sceneObject()->Destroy();
  Player::RunFor(0.5);
  EXPECT_FALSE(VornBus::HasSubscriber(kStarted));
  // The start topic is asked about directly. For the end topic the tap tells: a publish that is
  // stored found no subscriber.
  bool stored = false;
  VornBus::SetTap([&](const Vorn::Events::PublishRecord& r) { stored = r.stored; });
  VornBus::Publish(kCompleted, true);
  EXPECT_TRUE(stored) << "the end topic still reaches the destroyed countdown";
  Player::RunFor(0.5);
}

}  // namespace

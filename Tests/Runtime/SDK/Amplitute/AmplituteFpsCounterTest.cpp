#include <limits>

#include "Platform/Time/Time.h"
#include "Runtime/Events/LevelEvents.h"
#include "Tests/Runtime/SDK/Amplitute/AmplituteFixture.h"

namespace AmplituteTest {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();

class AmplituteFpsCounterTest : public AmplituteFixture {
 protected:
  // Runs `frames` frames of `delta` unscaled seconds, ticking the counter as the container does.
  void Run(int frames, float delta) {
    Platform::Player::SetFrameDelta(delta);
    for (int i = 0; i < frames; ++i) {
      Platform::Player::Step();
      counter->Tick();
    }
  }

  // Starts a recording and lets its one-frame timer reset the counter.
  void StartRecording() {
    counter->StartFpsRecording();
    Platform::Player::Step();
  }
};

TEST_F(AmplituteFpsCounterTest, WithoutASampleReportsTheStartValues) {
  EXPECT_EQ(counter->GetFpsValues(), std::make_pair(30.0F, kLargest));
  StartRecording();
  Run(3, 0.125F);  // 0.375 s: no sample yet
  EXPECT_EQ(counter->GetFpsValues(), std::make_pair(30.0F, kLargest));
}

TEST_F(AmplituteFpsCounterTest, SamplesEveryHalfSecondAndKeepsTheLowestRunningAverage) {
  StartRecording();
  Run(4, 0.125F);   // sample 8 fps: average 8
  Run(2, 0.25F);    // sample 4 fps: average 6
  Run(8, 0.0625F);  // sample 16 fps: average 28 / 3
  const auto [average, lowest] = counter->GetFpsValues();
  EXPECT_FLOAT_EQ(average, 28.0F / 3.0F);
  EXPECT_FLOAT_EQ(lowest, 6.0F);  // the lowest average, not the lowest sample
}

TEST_F(AmplituteFpsCounterTest, ScaledTimeGivesTheRealFrameRateAndAPauseTakesNoSample) {
  StartRecording();
  Platform::Time::SetTimeScale(2.0F);
  Run(2, 0.125F);  // 0.5 s of game time; the frame rate is still 8
  EXPECT_FLOAT_EQ(counter->GetFpsValues().first, 8.0F);

  StartRecording();
  Platform::Time::SetTimeScale(0.0F);
  Run(20, 0.125F);
  EXPECT_EQ(counter->GetFpsValues(), std::make_pair(30.0F, kLargest));
}

TEST_F(AmplituteFpsCounterTest, GetFpsValuesStopsAndANewStartResets) {
  StartRecording();
  Run(4, 0.125F);
  EXPECT_FLOAT_EQ(counter->GetFpsValues().first, 8.0F);
  Run(4, 0.25F);  // not recording: nothing changes
  EXPECT_FLOAT_EQ(counter->GetFpsValues().first, 8.0F);

  StartRecording();
  EXPECT_EQ(counter->GetFpsValues(), std::make_pair(30.0F, kLargest));
}

TEST_F(AmplituteFpsCounterTest, LevelEndReportsTheLevelsFrameRate) {
  Start();
  Publish(Vorn::Events::LevelEvents::OnLevelStart{});
  Platform::Player::Step();
  Run(4, 0.125F);
  Publish(Vorn::Events::LevelEvents::OnLevelEnd{});
  const auto ends = Named("LevelEnd");
  ASSERT_EQ(ends.size(), 1U);
  EXPECT_FLOAT_EQ(ends[0].value["average_fps"].get<float>(), 8.0F);
  EXPECT_FLOAT_EQ(ends[0].value["lowest_fps"].get<float>(), 8.0F);
}

}  // namespace
}  // namespace AmplituteTest

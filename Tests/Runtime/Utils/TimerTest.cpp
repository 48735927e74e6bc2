#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Time/Time.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Utils/TimerUtils.h"

using namespace Vorn::Utils;
using Platform::Player;
using Platform::Time;
namespace Log = Platform::Log;

namespace {

constexpr const char* kDisposedLine = "DebugLog [Vorn] DelayTask has been disposed and cancelled.";

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    Vorn::Data::DataView::Clear();
  }
  void TearDown() override {
    Player::Reset();
    Vorn::Data::DataView::Clear();
  }
};

struct DelayCase {
  TimeKind kind;
  float timeScale;
  bool completes;
};

std::string CaseName(const ::testing::TestParamInfo<DelayCase>& info) {
  const char* names[] = {"Scaled", "Unscaled", "Real"};
  return std::string(names[static_cast<int>(info.param.kind)]) + (info.param.timeScale == 0 ? "AtScale0" : "AtScale1");
}

class DelayTable : public TimerTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTable, CompletesOnlyWhenItsClockRuns) {
  const auto& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  bool done = false;
  TimerUtils::Delay(0.5f, FrameStage::FrameUpdate, c.kind).OnComplete([&] { done = true; });
  Player::RunFor(0.45);
  EXPECT_FALSE(done);
  Player::RunFor(0.1);
  EXPECT_EQ(done, c.completes);
  Player::RunFor(2);
  EXPECT_EQ(done, c.completes);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DelayTable,
                         ::testing::Values(DelayCase{TimeKind::ScaledTime, 1, true},
                                           DelayCase{TimeKind::UnscaledTime, 1, true},
                                           DelayCase{TimeKind::RealTime, 1, true},
                                           DelayCase{TimeKind::ScaledTime, 0, false},
                                           DelayCase{TimeKind::UnscaledTime, 0, true},
                                           DelayCase{TimeKind::RealTime, 0, true}),
                         CaseName);

TEST_F(TimerTest, ZeroDelayAndNextFrameCompleteInTheNextFrameNotDuringTheCall) {
  std::vector<std::string> calls;
  auto zero = TimerUtils::Delay(0).OnComplete([&] { calls.push_back("zero"); });
  auto next = TimerUtils::NextFrame().OnComplete([&] { calls.push_back("next"); });
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(next.delayTime(), 0.0f);
  Player::Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"zero", "next"}));
}

TEST_F(TimerTest, OnCompleteRunsOnceInOrderAndAtOnceWhenAlreadyComplete) {
  std::vector<std::string> calls;
  auto timer = TimerUtils::Delay(0.1f)
                   .OnComplete([&] { calls.push_back("first"); })
                   .OnComplete<int>([&](int n) { calls.push_back("one " + std::to_string(n)); }, 5)
                   .OnComplete<std::string, int>(
                       [&](std::string s, int n) { calls.push_back(s + " " + std::to_string(n)); }, "two", 6)
                   .OnComplete<int>(nullptr, 1);
  Player::RunFor(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "one 5", "two 6"}));
  EXPECT_TRUE(timer.completionSource().IsSucceeded());

  timer.OnComplete([&] { calls.push_back("late"); });
  EXPECT_EQ(calls.back(), "late");
  Player::RunFor(1);
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(TimerTest, AThrowingActionIsLoggedAndTheOthersStillRun) {
  Log::Capture log;
  bool after = false;
  TimerUtils::Delay(0).OnComplete([] { throw std::runtime_error("action failed"); }).OnComplete([&] { after = true; });
  Player::Step();
  EXPECT_TRUE(after);
  EXPECT_EQ(log.Count(Log::Level::Error, "action failed"), 1);
}

// On a timer that has already completed the actions run inside OnComplete: a throwing one is still
// fenced there, and the actions chained after it run.
TEST_F(TimerTest, AThrowingActionOnACompletedTimerIsLoggedAndTheRestRun) {
  auto timer = TimerUtils::Delay(0);
  Player::RunFor(0.1);
  ASSERT_TRUE(timer.completionSource().IsSucceeded());
  Log::Capture log;
  std::vector<std::string> calls;
  EXPECT_NO_THROW(timer.OnComplete([] { throw std::runtime_error("late action failed"); })
                      .OnComplete([&] { calls.push_back("after"); })
                      .OnComplete<int>([&](int) { throw 42; }, 1)
                      .OnComplete([&] { calls.push_back("last"); }));
  EXPECT_EQ(calls, (std::vector<std::string>{"after", "last"}));
  EXPECT_EQ(log.Count(Log::Level::Error, "late action failed"), 1);
  EXPECT_EQ(log.Count(Log::Level::Error), 2);
}

TEST_F(TimerTest, DisposeWhileRunningCancelsAndLogsOnce) {
  Log::Capture log;
  bool ran = false;
  auto timer = TimerUtils::Delay(0.2f).OnComplete([&] { ran = true; });
  Player::Step();
  timer.Dispose();
  timer.Dispose();
  timer.OnComplete([&] { ran = true; });
  Player::RunFor(1);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(timer.completionSource().IsCanceled());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, kDisposedLine);
  EXPECT_EQ(log.Lines()[0].level, Log::Level::Info);
}

TEST_F(TimerTest, DisposeAfterCompletionLogsNothing) {
  Log::Capture log;
  auto timer = TimerUtils::Delay(0);
  Player::Step();
  timer.Dispose();
  EXPECT_TRUE(timer.completionSource().IsSucceeded());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TimerTest, DisposeLineFollowsTheLoggingSwitch) {
  Vorn::Data::DataView::Data().IsLoggerEnabled = false;
  Log::Capture log;
  TimerUtils::Delay(1).Dispose();
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TimerTest, OnUpdateReportsEachStepUntilTheDelayIsReached) {
  std::vector<float> steps;
  bool done = false;
  TimerUtils::Delay(3.5f).OnUpdate(1, [&](float elapsed) { steps.push_back(elapsed); }).OnComplete([&] {
    done = true;
  });
  Player::RunFor(3.6);
  EXPECT_TRUE(done);
  EXPECT_EQ(steps, (std::vector<float>{1, 2, 3}));
  Player::RunFor(2);
  EXPECT_EQ(steps, (std::vector<float>{1, 2, 3, 4}));
}

TEST_F(TimerTest, DisposeAfterCompletionStopsTheStepLoop) {
  std::vector<float> steps;
  DelayTask timer = TimerUtils::Delay(1);
  timer.OnUpdate(0.3f, [&](float elapsed) { steps.push_back(elapsed); }).OnComplete([&] { timer.Dispose(); });
  Player::RunFor(3);
  ASSERT_EQ(steps.size(), 3u);  // 0.3, 0.6, 0.9; no 1.2 after the owner let the timer go
  EXPECT_FLOAT_EQ(steps.back(), 0.9f);
}

TEST_F(TimerTest, DisposeWhileRunningStopsTheStepLoop) {
  int calls = 0;
  auto timer = TimerUtils::Delay(2).OnUpdate(0.5f, [&](float) { ++calls; });
  Player::RunFor(1.1);
  timer.Dispose();
  Player::RunFor(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(TimerTest, StepLoopOnANextFrameTimerNeverCalls) {
  int calls = 0;
  TimerUtils::NextFrame().OnUpdate(0.1f, [&](float) { ++calls; });
  Player::RunFor(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(TimerTest, RealTimeStepLoopRunsAtTimeScaleZero) {
  Time::SetTimeScale(0);
  std::vector<float> steps;
  TimerUtils::Delay(1, FrameStage::FrameUpdate, TimeKind::ScaledTime)
      .OnUpdate(0.5f, [&](float elapsed) { steps.push_back(elapsed); }, FrameStage::FrameUpdate, TimeKind::RealTime);
  Player::RunFor(1.1);
  EXPECT_EQ(steps, (std::vector<float>{0.5f, 1.0f}));
}

}  // namespace

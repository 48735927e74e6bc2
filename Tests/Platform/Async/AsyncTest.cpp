/*
 * Checks how tasks end, by result, exception or cancellation, and when waits tied to the frame
 * loop do so. Loop waits move only when Player steps, so the tests step frames by hand and read
 * the status between them. Completion and cancellation, in contrast, act inside the call that
 * triggers them, with no frame needed. Worker results join the two: the work runs on another
 * thread, but its task ends in a later frame on the main thread.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationSource.h"
#include "Platform/Async/CompletionSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/RunOnWorker.h"
#include "Platform/Async/Worker.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"

using namespace Platform;
using namespace Platform::Async;

namespace {

// The loop and its waits are global, so both ends of a test reset them; otherwise a pending wait
// or a hook holding references to a test's locals could run in the next test.
class AsyncTest : public ::testing::Test {
 protected:
  void SetUp() override { Player::Reset(); }
  void TearDown() override { Player::Reset(); }
};

TEST_F(AsyncTest, CompletionSourceEndsOnceAndRunsContinuationsInOrder) {
  CompletionSource<int> source;
  std::vector<std::string> calls;
  source.task().ContinueWith([&](const Task<int>& t) { calls.push_back("a" + std::to_string(t.Result())); });
  // Throws between two others on purpose: the error must be logged while "b" still runs and
  // TrySetResult returns normally.
  source.task().ContinueWith([&](const Task<int>&) { throw std::runtime_error("boom"); });
  source.task().ContinueWith([&](const Task<int>&) { calls.push_back("b"); });

  Log::Capture log;
  EXPECT_TRUE(source.TrySetResult(7));
  EXPECT_FALSE(source.TrySetCanceled());
  EXPECT_FALSE(source.TrySetResult(8));
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b"}));
  EXPECT_EQ(log.Count(Log::Level::Error, "boom"), 1);

  // Attached after the end: runs at once.
  source.task().ContinueWith([&](const Task<int>& t) { calls.push_back("late" + std::to_string(t.Result())); });
  EXPECT_EQ(calls.back(), "late7");
  EXPECT_TRUE(source.task().IsSucceeded());
}

TEST_F(AsyncTest, CancelledAndFaultedTasksReportThroughResult) {
  auto canceled = Task<int>::FromCanceled();
  EXPECT_THROW(canceled.Result(), OperationCanceled);
  auto faulted = Task<int>::FromException(std::make_exception_ptr(std::runtime_error("bad")));
  EXPECT_TRUE(faulted.IsFaulted());
  EXPECT_THROW(faulted.Result(), std::runtime_error);
  // Asking a pending task for its result throws at once rather than blocking; blocking the thread
  // that steps the loop would never end.
  EXPECT_THROW(CompletionSource<int>().task().Result(), std::logic_error);
}

TEST_F(AsyncTest, CancellationRunsCallbacksOnceAndLateRegistrationsAtOnce) {
  CancellationSource source;
  auto token = source.Token();
  std::vector<int> calls;
  token.Register([&] { calls.push_back(1); });
  const int removed = token.Register([&] { calls.push_back(2); });
  token.Register([&] { calls.push_back(3); });
  token.Unregister(removed);
  // The second Cancel must not run callbacks 1 and 3 again.
  source.Cancel();
  source.Cancel();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  token.Register([&] { calls.push_back(4); });
  EXPECT_EQ(calls.back(), 4);
  EXPECT_FALSE(CancellationToken().CanBeCanceled());
}

TEST_F(AsyncTest, DelayIsCheckedAtItsStage) {
  auto late = Delay(0, LoopStage::EndOfFrame);
  auto update = Delay(0, LoopStage::FrameStep);
  // Starts at a status the delay should never have, so the check fails if the hook does not run.
  TaskStatus lateAtLateFrameStep = TaskStatus::Faulted;
  Player::AddHook(LoopStage::LateFrameStep, [&] { lateAtLateFrameStep = late.Status(); });
  EXPECT_TRUE(update.IsPending());
  Player::Step();
  EXPECT_EQ(lateAtLateFrameStep, TaskStatus::Pending);
  EXPECT_TRUE(late.IsSucceeded());
  EXPECT_TRUE(update.IsSucceeded());
}

TEST_F(AsyncTest, NextFrameWaitsForALaterFrameWhileYieldTakesTheNextRun) {
  Task<> next;
  Task<> yield;
  bool started = false;
  Player::AddHook(LoopStage::Start, [&] {
    // The hook runs every frame. Without this guard the second step would replace both tasks, and
    // the new NextFrame would still be pending at the last check.
    if (started) return;
    started = true;
    next = NextFrame(LoopStage::FrameStep);
    yield = Yield(LoopStage::FrameStep);
  });
  Player::Step();
  // Both waits began in the Start stage, before this frame's FrameStep. Yield accepts that coming
  // run; NextFrame skips it and needs the following frame.
  EXPECT_TRUE(yield.IsSucceeded());
  EXPECT_TRUE(next.IsPending());
  Player::Step();
  EXPECT_TRUE(next.IsSucceeded());
}

TEST_F(AsyncTest, CancellingTheTokenCancelsTheWaitAtOnce) {
  CancellationSource source;
  auto wait = Delay(1, LoopStage::FrameStep, TimeSource::Scaled, source.Token());
  Player::Step();
  source.Cancel();
  EXPECT_TRUE(wait.IsCanceled());
  // Runs well past the 1 s delay to show that its time running out cannot turn a cancelled task
  // into a succeeded one.
  Player::RunFor(2);
  EXPECT_TRUE(wait.IsCanceled());
  EXPECT_TRUE(Delay(1, LoopStage::FrameStep, TimeSource::Scaled, source.Token()).IsCanceled());
}

TEST_F(AsyncTest, WaitUntilCompletesWhenTheConditionHoldsAndFaultsWhenItThrows) {
  int frames = 0;
  Player::AddHook(LoopStage::Input, [&] { ++frames; });
  // The Input hook counts before the condition is tested in the same frame: 2 after two steps,
  // still pending, then 3 and done within the third step.
  auto wait = WaitUntil([&] { return frames >= 3; });
  auto broken = WaitUntil([]() -> bool { throw std::runtime_error("no"); });
  Player::Step();
  Player::Step();
  EXPECT_TRUE(wait.IsPending());
  EXPECT_TRUE(broken.IsFaulted());
  Player::Step();
  EXPECT_TRUE(wait.IsSucceeded());
}

// A reset drops the old wait without cancelling it, so code awaiting it is never resumed.
TEST_F(AsyncTest, WaitsStartedBeforeAResetNeverEndAndNewOnesWork) {
  auto old = Delay(0);
  Player::Reset();
  auto fresh = Delay(0);
  Player::Step();
  EXPECT_TRUE(old.IsPending());
  EXPECT_TRUE(fresh.IsSucceeded());
}

TEST_F(AsyncTest, WorkerResultsComeBackOnTheMainThreadAtTheNextFrame) {
  bool workOnMain = true;
  auto value = RunOnWorker([&] {
    workOnMain = MainThread::IsMainThread();
    return std::string("text");
  });
  auto failed = RunOnWorker([]() -> int { throw std::runtime_error("io"); });
  // Waits until both jobs have finished, so workOnMain has been written. The tasks are still
  // pending after it, because their results are handed over only by the next step.
  Worker::WaitIdle();
  EXPECT_FALSE(workOnMain);
  EXPECT_TRUE(MainThread::IsMainThread());
  EXPECT_TRUE(value.IsPending());
  Player::Step();
  EXPECT_EQ(value.Result(), "text");
  EXPECT_TRUE(failed.IsFaulted());
}

TEST_F(AsyncTest, ForgottenTaskErrorsAreLogged) {
  Log::Capture log;
  CompletionSource<> source;
  Forget(source.task());
  Forget(Task<>::FromCanceled());
  source.TrySetException(std::make_exception_ptr(std::runtime_error("lost")));
  // Two tasks were forgotten but one error is counted: a cancellation is not logged as an error.
  EXPECT_EQ(log.Count(Log::Level::Error), 1);
  EXPECT_TRUE(log.Contains("lost"));
}

// A task that never ends (nobody will complete it, or a reset dropped its wait) is released with the
// last outside reference: its continuations, and what they hold, go with it.
TEST_F(AsyncTest, APendingTaskNobodyHoldsIsReleasedWithItsContinuations) {
  // The continuations capture copies of this pointer, so its use count tells how many of them are
  // still alive; 1 means only this local is left.
  auto held = std::make_shared<int>(0);
  {
    CompletionSource<> source;
    source.task().ContinueWith([held](const Task<>&) {});
    source.task().ContinueWith([held](const Task<>&) {});
  }
  EXPECT_EQ(held.use_count(), 1);

  {
    CancellationSource cancel;
    // 100 s cannot pass in one step, so the wait is still unfinished when the reset drops it.
    Delay(100, LoopStage::FrameStep, TimeSource::Scaled, cancel.Token()).ContinueWith([held](const Task<>&) {});
    Player::Step();
  }
  Player::Reset();
  EXPECT_EQ(held.use_count(), 1);
}

}  // namespace

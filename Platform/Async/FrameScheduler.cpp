#include "Platform/Async/FrameScheduler.h"

#include <exception>
#include <map>
#include <memory>
#include <vector>

#include "Platform/Log/Log.h"

namespace Platform::Async::FrameScheduler {
namespace {

struct Queue {
  std::vector<std::function<bool()>> ticks;
  // Lives inside the player hook; expires when the hook is gone (Player::Reset clears every hook).
  std::weak_ptr<int> hookAlive;
};

std::map<LoopStage, Queue>& Queues() {
  static std::map<LoopStage, Queue> queues;
  // The waits of a reset loop never run again: release them (and what they hold) with the reset.
  static const bool releasedOnReset = [] {
    Player::AddResetHandler([] {
      auto dropped = std::move(queues);
      queues.clear();
    });
    return true;
  }();
  (void)releasedOnReset;
  return queues;
}

bool RunOne(std::function<bool()>& tick) {
  try {
    return tick();
  } catch (const std::exception& e) {
    Log::Error(e.what());
  } catch (...) {
    Log::Error("unknown exception in a frame check");
  }
  return true;
}

void Run(LoopStage stage) {
  auto batch = std::move(Queues()[stage].ticks);
  Queues()[stage].ticks.clear();
  std::vector<std::function<bool()>> keep;
  for (auto& tick : batch) {
    if (!RunOne(tick)) keep.push_back(std::move(tick));
  }
  auto& queue = Queues()[stage];
  // Ticks added during this run go after the ones that were already waiting.
  for (auto& tick : queue.ticks) keep.push_back(std::move(tick));
  queue.ticks = std::move(keep);
}

void EnsureHook(LoopStage stage) {
  auto& queue = Queues()[stage];
  if (!queue.hookAlive.expired()) return;
  queue.ticks.clear();  // left from before a reset: their frame loop is gone
  auto alive = std::make_shared<int>(0);
  queue.hookAlive = alive;
  Player::AddHook(stage, [alive, stage] { Run(stage); });
}

}  // namespace

void Add(LoopStage stage, std::function<bool()> tick) {
  EnsureHook(stage);
  Queues()[stage].ticks.push_back(std::move(tick));
}

int Count(LoopStage stage) {
  auto& queue = Queues()[stage];
  return queue.hookAlive.expired() ? 0 : static_cast<int>(queue.ticks.size());
}

}  // namespace Platform::Async::FrameScheduler

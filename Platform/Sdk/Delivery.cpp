/*
 * Holds timed reports in a list and counts unscaled time in a frame hook that exists only while
 * something waits. Each Tick advances the clock, takes out what has fallen due and posts it to the
 * main thread's queue, so reports never run inside the loop over the list.
 */
#include "Platform/Sdk/Delivery.h"

#include <algorithm>
#include <vector>

#include "Platform/Async/MainThread.h"
#include "Platform/Loop/Player.h"
#include "Platform/Time/Time.h"

namespace Platform::Sdk {
namespace {

struct Pending {
  int id;
  double dueAt;  // seconds on the state's own clock
  std::function<void()> report;
};

struct State {
  std::vector<Pending> pending;
  double now = 0;  // unscaled seconds counted by the update hook
  int nextId = 1;
  Player::HookId hook = 0;
};

void Tick();

State& S() {
  static State s;
  static const bool registered = [] {
    // Player::Reset removes the hook itself; only our record of it has to go.
    Player::AddResetHandler([] { S() = State{}; });
    return true;
  }();
  (void)registered;
  return s;
}

void Tick() {
  auto& s = S();
  s.now += Time::unscaledDeltaTime();
  std::vector<Pending> due;
  for (auto it = s.pending.begin(); it != s.pending.end();) {
    // The tolerance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which still
    // meets a due time of 1.0.
    if (it->dueAt <= s.now + 1e-9) {
      due.push_back(std::move(*it));
      it = s.pending.erase(it);
    } else {
      ++it;
    }
  }
  // Deliveries of 0.5 and then 0.2 seconds may fall due in one frame; sorting posts the 0.2 one
  // first. The stable sort keeps equal times in the order they were requested.
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.dueAt < b.dueAt; });
  for (auto& d : due) MainThread::Post(std::move(d.report));
  if (s.pending.empty() && s.hook) {
    Player::RemoveHook(s.hook);
    s.hook = 0;
  }
}

}  // namespace

int Deliver(double seconds, std::function<void()> report) {
  auto& s = S();
  const int id = s.nextId++;
  // This report never enters the pending list, so CancelDelivery cannot stop it and SecondsLeft
  // finds nothing for its id.
  if (seconds <= 0) {
    MainThread::Post(std::move(report));
    return id;
  }
  s.pending.push_back({id, s.now + seconds, std::move(report)});
  if (!s.hook) s.hook = Player::AddHook(LoopStage::FrameStep, Tick);
  return id;
}

void CancelDelivery(int id) { std::erase_if(S().pending, [id](const Pending& p) { return p.id == id; }); }

std::optional<double> SecondsLeft(int id) {
  const auto& s = S();
  for (const Pending& p : s.pending) {
    if (p.id == id) return std::max(0.0, p.dueAt - s.now);
  }
  return std::nullopt;
}

int PendingDeliveries() { return static_cast<int>(S().pending.size()); }

}  // namespace Platform::Sdk

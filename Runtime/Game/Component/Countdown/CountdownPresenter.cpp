/*
 * Turns bus requests into calls on the service's Countdown objects, and their value changes back
 * into bus events. A key must be added first: OnAdd makes the countdown, its saved record and the
 * view subscription, and start or stop requests for other keys are dropped. Announced values pass
 * through UpdateView, which publishes them and calls OnStop when a playing countdown reaches zero.
 * The playing flag separates a natural end from a requested stop, since StopCountdown clears it
 * before announcing zero.
 */
#include "Runtime/Game/Component/Countdown/CountdownPresenter.h"

#include <chrono>
#include <fmt/format.h>

#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Component::Countdown {

using Events::CountdownEvents;
using Events::TimeSpan;
using Events::VornBus;

namespace {

// Inserts an inactive default record for an unknown key, so callers look the countdown up first.
CountdownData& RecordOf(const std::string& key) { return Data::DataView::Data().countdowns[key]; }

}  // namespace

CountdownPresenter::CountdownPresenter(std::shared_ptr<CountdownService> service)
    : countdownService(std::move(service)) {}

CountdownPresenter::CountdownPresenter(Platform::DI::Resolver& resolver)
    : CountdownPresenter(resolver.Resolve<CountdownService>()) {}

CountdownPresenter::~CountdownPresenter() {
  // The callbacks hold this presenter's address, while the shared service and its countdowns may
  // outlive it.
  for (auto& [key, subscription] : viewSubscriptions) subscription.Dispose();
  if (!subscribed) return;
  VornBus::Unsubscribe(CountdownEvents::ON_ADD, this, &CountdownPresenter::OnAdd);
  VornBus::Unsubscribe(CountdownEvents::START_COUNTDOWN, this, &CountdownPresenter::OnStart);
  VornBus::Unsubscribe(CountdownEvents::STOP_COUNTDOWN, this, &CountdownPresenter::OnStopCountdown);
}

void CountdownPresenter::Initialize() {
  VornBus::Subscribe(CountdownEvents::ON_ADD, this, &CountdownPresenter::OnAdd);
  VornBus::Subscribe(CountdownEvents::START_COUNTDOWN, this, &CountdownPresenter::OnStart);
  VornBus::Subscribe(CountdownEvents::STOP_COUNTDOWN, this, &CountdownPresenter::OnStopCountdown);
  subscribed = true;
}

void CountdownPresenter::Dispose() {
  for (auto& [key, countdown] : countdownService->countdowns) {
    // Announces zero with the playing flag already off, so UpdateView publishes a change but does
    // not reach OnStop, which would mark the record inactive.
    if (countdown->IsPlaying()) countdown->StopCountdown();
  }
}

void CountdownPresenter::OnAdd(std::tuple<std::string, TimeSpan> payload) {
  const std::string key = std::get<0>(payload);
  auto& slot = countdownService->countdowns[key];
  if (!slot) slot = std::make_unique<Countdown>();
  auto& records = Data::DataView::Data().countdowns;
  // An existing record keeps its start time; overwriting it would lose a run in progress.
  if (!records.contains(key)) records.emplace(key, CountdownData{});
  slot->SetKey(key);
  auto& subscription = viewSubscriptions[key];
  subscription.Dispose();
  // Subscribing calls UpdateView at once; a fresh countdown's value still holds an empty key then,
  // which UpdateView ignores.
  subscription = slot->RemainingTime().Subscribe([this](const KeyedTime& value) { UpdateView(value.first, value.second); });
}

void CountdownPresenter::OnStart(std::tuple<std::string, TimeSpan> payload) {
  const auto& [key, duration] = payload;
  Countdown* countdown = countdownService->Find(key);
  if (countdown == nullptr) return;
  TimeSpan remaining = duration;
  int intervals = 0;
  CountdownData& record = RecordOf(key);
  if (record.isActive) {
    // Resumes from the saved start: begun 25 minutes ago with a 10-minute duration, it gives 5
    // minutes left and 2 intervals passed.
    std::tie(remaining, intervals) =
        CountdownService::CalculateRemaningTimeAndIntervalCount(record.firstEnterTime, duration);
  } else {
    record.isActive = true;
    record.firstEnterTime = CountdownService::Now();
  }
  if (remaining <= TimeSpan::zero()) {
    // Nothing left to count (a duration of zero or less, or an interval just ended): stop now
    // rather than leave a countdown playing at zero that never reports its end.
    OnStop(key, intervals, true);
    return;
  }
  // Reports the intervals passed but leaves the record active, because the countdown goes on.
  if (intervals > 0) OnStop(key, intervals, false);
  countdown->StartCountdown(remaining);
}

void CountdownPresenter::OnStopCountdown(std::string key) {
  // Only added keys are served; a stop for any other key has nothing to stop.
  Countdown* countdown = countdownService->Find(key);
  if (countdown == nullptr) return;
  RecordOf(key).isActive = false;
  // Leads at most to a change event and not to ON_STOP, as the playing flag is already off when
  // UpdateView runs.
  countdown->StopCountdown();
}

void CountdownPresenter::UpdateView(const std::string& key, TimeSpan remaining) {
  if (key.empty()) return;
  VornBus::Publish(CountdownEvents::ON_CHANGE, {key, remaining, FormatTime(remaining)});
  Countdown* countdown = countdownService->Find(key);
  if (remaining <= TimeSpan::zero() && countdown != nullptr && countdown->IsPlaying()) OnStop(key, 0, true);
}

void CountdownPresenter::OnStop(const std::string& key, int intervalPassed, bool isStopped) {
  Countdown* countdown = countdownService->Find(key);
  if (countdown == nullptr) return;
  if (isStopped) {
    RecordOf(key).isActive = false;
    countdown->StopCountdown();
  }
  VornBus::Publish(CountdownEvents::ON_STOP, {key, intervalPassed, isStopped});
}

// Shows the largest unit that is not zero and the one below it, truncated: 9 days gives "1w 2d",
// 90 seconds "1m 30s". When the second unit is zero the rest is dropped, so 2 h 0 min 40 s reads
// "2 hours".
std::string CountdownPresenter::FormatTime(TimeSpan span) {
  if (span <= TimeSpan::zero()) return "Ended.";
  using namespace std::chrono;
  const long long days = duration_cast<std::chrono::days>(span).count();
  const long long hours = duration_cast<std::chrono::hours>(span).count() % 24;
  const long long minutes = duration_cast<std::chrono::minutes>(span).count() % 60;
  const long long secs = duration_cast<std::chrono::seconds>(span).count() % 60;
  if (days > 6) {
    const long long weeks = days / 7;
    const long long rest = days % 7;
    if (rest == 0) return fmt::format("{} {}", weeks, WEEK_SUFFIX_LONG);
    return fmt::format("{}{} {}{}", weeks, WEEK_SUFFIX, rest, DAY_SUFFIX);
  }
  if (days > 0) {
    if (hours == 0) return fmt::format("{} {}", days, DAY_SUFFIX_LONG);
    return fmt::format("{}{} {}{}", days, DAY_SUFFIX, hours, HOUR_SUFFIX);
  }
  if (hours > 0) {
    if (minutes == 0) return fmt::format("{} {}", hours, HOUR_SUFFIX_LONG);
    return fmt::format("{}{} {}{}", hours, HOUR_SUFFIX, minutes, MINUTE_SUFFIX);
  }
  if (minutes > 0) {
    if (secs == 0) return fmt::format("{} {}", minutes, MINUTE_SUFFIX_LONG);
    return fmt::format("{}{} {}{}", minutes, MINUTE_SUFFIX, secs, SECOND_SUFFIX);
  }
  if (secs > 0) return fmt::format("{} {}", secs, SECOND_SUFFIX_LONG);
  // Under one second: still positive, yet there is no whole unit to show.
  return "";
}

}  // namespace Vorn::Game::Component::Countdown

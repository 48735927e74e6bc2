#pragma once
// Serves the keyed countdowns over the bus: adds, starts and stops them on request, keeps their start
// times in the saved state and publishes the remaining time with its display text every second.

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "Platform/DI/EntryPoints.h"
#include "Platform/DI/Resolver.h"
#include "Platform/Rx/Disposable.h"
#include "Runtime/Events/CountdownEvents.h"
#include "Runtime/Game/Component/Countdown/CountdownService.h"

namespace Vorn::Game::Component::Countdown {

class CountdownPresenter : public Platform::DI::IDisposable {
 public:
  explicit CountdownPresenter(std::shared_ptr<CountdownService> service);
  explicit CountdownPresenter(Platform::DI::Resolver& resolver);
  ~CountdownPresenter() override;
  CountdownPresenter(const CountdownPresenter&) = delete;
  CountdownPresenter& operator=(const CountdownPresenter&) = delete;

  /// Subscribes "countdown_events.on_add", "countdown_events.start_countdown" and
  /// "countdown_events.stop_countdown".
  void Initialize();
  /// Stops every playing countdown; the saved records stay active, so they resume at the next launch.
  void Dispose() override;

  /// The display text of a remaining time, such as "1w 2d", "5h 30m", "5 seconds" or "Ended.".
  static std::string FormatTime(Events::TimeSpan span);

 private:
  void OnAdd(std::tuple<std::string, Events::TimeSpan> payload);
  void OnStart(std::tuple<std::string, Events::TimeSpan> payload);
  void OnStopCountdown(std::string key);
  void UpdateView(const std::string& key, Events::TimeSpan remaining);
  void OnStop(const std::string& key, int intervalPassed, bool isStopped);

  static constexpr const char* WEEK_SUFFIX = "w";
  static constexpr const char* WEEK_SUFFIX_LONG = "weeks";
  static constexpr const char* DAY_SUFFIX = "d";
  static constexpr const char* DAY_SUFFIX_LONG = "days";
  static constexpr const char* HOUR_SUFFIX = "h";
  static constexpr const char* HOUR_SUFFIX_LONG = "hours";
  static constexpr const char* MINUTE_SUFFIX = "m";
  static constexpr const char* MINUTE_SUFFIX_LONG = "minutes";
  static constexpr const char* SECOND_SUFFIX = "s";
  static constexpr const char* SECOND_SUFFIX_LONG = "seconds";

  std::shared_ptr<CountdownService> countdownService;
  /// The view's subscription of each key: a second add replaces the first, so a change is announced once.
  std::map<std::string, Platform::Rx::Disposable> viewSubscriptions;
  bool subscribed = false;
};

}  // namespace Vorn::Game::Component::Countdown

/*
 * Plays a configuration server whose answers come from the sandbox. A successful fetch fills one
 * map, and ActivateAsync copies it to a second one, which is what AllValues returns, so new values
 * stay invisible until activated. Continuations go through Later, which runs them on the main
 * thread and drops them after a Reset.
 */
#include "Platform/Sdk/RemoteConfig/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Platform/Loop/Player.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Delivery.h"
#include "Platform/Sdk/Sandbox.h"

namespace Platform::Sdk::RemoteConfig {
namespace {

struct State {
  int generation = 0;
  ConfigInfo info;
  std::map<std::string, ConfigValue> fetched;
  std::map<std::string, ConfigValue> active;
  // Set by a successful fetch and cleared by each activation; it alone decides whether an
  // activation has something to copy.
  bool fetchedSinceActivate = false;
};

State& S() {
  static State s;
  static const bool registered = [] {
    Player::AddResetHandler([] { Config::Reset(); });
    return true;
  }();
  (void)registered;
  return s;
}

void Later(double seconds, std::function<void()> report) {
  const int generation = S().generation;
  Deliver(seconds, [generation, report = std::move(report)] {
    if (S().generation == generation) report();
  });
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  // For two spaces, "12" and a space, first is 2 and the last match is 3, so the length is 3 - 2 +
  // 1 = 2.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  std::string t = Trim(text);
  // from_chars accepts no leading plus sign, so it is removed here. This must come before end is
  // computed, since erasing shortens the text.
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  T value{};
  const char* end = t.data() + t.size();
  auto [ptr, ec] = std::from_chars(t.data(), end, value);
  // The whole text has to be used up: "12.5" read as a whole number stops at the point and gives
  // nothing, as does a value out of range.
  if (t.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

TaskOutcome Completed() { return {}; }

}  // namespace

std::optional<bool> ConfigValue::BooleanValue() const {
  std::string lower = text;
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
  // beyond ASCII can be in a plain char. Unlike the numbers, the text is not trimmed, so " true"
  // matches neither list.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* t : {"1", "true", "t", "yes", "y", "on"}) {
    if (lower == t) return true;
  }
  for (const char* f : {"0", "false", "f", "no", "n", "off", ""}) {
    if (lower == f) return false;
  }
  return std::nullopt;
}

std::optional<long long> ConfigValue::LongValue() const { return ParseNumber<long long>(text); }
std::optional<double> ConfigValue::DoubleValue() const { return ParseNumber<double>(text); }

void Dependencies::CheckAndFix(std::function<void(const TaskOutcome&, SetupStatus)> done) {
  CallLog::Record("RemoteConfig", "CheckAndFixDependencies");
  const auto settings = Sandbox::RemoteConfig();
  Later(settings.dependencyDelay, [settings, done] {
    TaskOutcome outcome;
    if (settings.dependencyCheckFaults) outcome = {TaskOutcome::Status::Faulted, "dependency check failed"};
    CallLog::RecordCallback("RemoteConfig", "CheckAndFixDependencies",
                            {settings.dependencyCheckFaults ? "faulted"
                                                            : std::to_string(static_cast<int>(settings.setupStatus))});
    if (done) done(outcome, settings.setupStatus);
  });
}

void Config::FetchAsync(double cacheExpirationSeconds, std::function<void(const TaskOutcome&)> done) {
  CallLog::Record("RemoteConfig", "FetchAsync", {std::to_string(cacheExpirationSeconds)});
  // The settings are copied when the fetch is requested, so sandbox changes during the delay do
  // not affect it. The cache age is only logged and never skips a fetch.
  const auto settings = Sandbox::RemoteConfig();
  Later(settings.fetchDelay, [settings, done] {
    auto& s = S();
    TaskOutcome outcome = Completed();
    switch (settings.fetch) {
      case FetchOutcome::Success:
        s.info.fetchState = FetchState::Success;
        s.info.fetchTime = Clock::Now();
        // Clearing first makes the new set replace the old one, so a key the server no longer has
        // disappears at the next activation. The failing cases leave this map alone, and values
        // fetched earlier can still be activated.
        s.fetched.clear();
        for (const auto& [key, value] : settings.values) s.fetched[key] = ConfigValue{value};
        s.fetchedSinceActivate = true;
        break;
      case FetchOutcome::Failure:
        s.info.fetchState = FetchState::Failure;
        s.info.lastFetchFailureReason = FetchFailureReason::Error;
        outcome = {TaskOutcome::Status::Faulted, "fetch failed"};
        break;
      case FetchOutcome::Throttled:
        s.info.fetchState = FetchState::Failure;
        s.info.lastFetchFailureReason = FetchFailureReason::Throttled;
        s.info.throttledEndTime =
            Clock::Now() + std::chrono::duration_cast<Clock::WallTime::duration>(
                               std::chrono::duration<double>(settings.throttledForSeconds));
        outcome = {TaskOutcome::Status::Faulted, "fetch throttled"};
        break;
      case FetchOutcome::Pending:
        // The outcome still counts as completed here, so a caller has to look at fetchState to
        // tell this from a success.
        s.info.fetchState = FetchState::Pending;
        break;
      case FetchOutcome::Canceled:
        // The fetch information keeps what the previous fetch left.
        outcome = {TaskOutcome::Status::Canceled, "fetch canceled"};
        break;
    }
    CallLog::RecordCallback("RemoteConfig", "FetchAsync", {std::to_string(static_cast<int>(outcome.status))});
    if (done) done(outcome);
  });
}

ConfigInfo Config::Info() { return S().info; }

void Config::ActivateAsync(std::function<void(const TaskOutcome&, bool activated)> done) {
  CallLog::Record("RemoteConfig", "ActivateAsync");
  Later(0, [done] {
    auto& s = S();
    // This means that a fetch has succeeded since the last activation, not that values differ:
    // fetching identical values still reports true, and a second activation without a new fetch
    // reports false.
    const bool changed = s.fetchedSinceActivate;
    if (changed) s.active = s.fetched;
    s.fetchedSinceActivate = false;
    CallLog::RecordCallback("RemoteConfig", "ActivateAsync", {changed ? "true" : "false"});
    if (done) done(Completed(), changed);
  });
}

std::map<std::string, ConfigValue> Config::AllValues() { return S().active; }

void Config::Reset() {
  auto& s = S();
  // Reports captured before the reset hold the old number. Letting it fall back to 0 could make
  // them match again.
  const int generation = s.generation + 1;
  s = State{};
  s.generation = generation;
}

}  // namespace Platform::Sdk::RemoteConfig

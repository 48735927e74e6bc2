#pragma once
// The remote-configuration stand-in: dependency check, fetch, fetch information, activation and the
// active values. Every continuation runs on the main thread. The sandbox ("remoteConfig") holds the
// server's values and how each step ends.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Platform/Sdk/SandboxSettings.h"
#include "Platform/Time/Clock.h"

namespace Platform::Sdk::RemoteConfig {

/// How an asynchronous step ended.
struct TaskOutcome {
  enum class Status { RanToCompletion, Faulted, Canceled };
  Status status = Status::RanToCompletion;
  std::string error;
  bool IsCanceled() const { return status == Status::Canceled; }
  bool IsFaulted() const { return status == Status::Faulted; }
  bool IsCompletedSuccessfully() const { return status == Status::RanToCompletion; }
};

/// One value as the server holds it: text, readable as the other types. A reading that does not fit
/// the type is empty.
struct ConfigValue {
  std::string text;
  std::string StringValue() const { return text; }
  /// "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no", "n", "off", "" in any case.
  std::optional<bool> BooleanValue() const;
  /// A whole number, surrounding white space allowed.
  std::optional<long long> LongValue() const;
  /// A number with "." as decimal point, surrounding white space allowed.
  std::optional<double> DoubleValue() const;
};

enum class FetchState { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
  FetchState fetchState = FetchState::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  Clock::WallTime throttledEndTime{};
  Clock::WallTime fetchTime{};
};

class Dependencies {
 public:
  /// Checks (and repairs) what the SDK needs; the status is meaningful when the outcome completed.
  static void CheckAndFix(std::function<void(const TaskOutcome&, SetupStatus)> done);
};

class Config {
 public:
  /// Fetches the server's values (not yet active). A cache age of 0 always asks the server.
  static void FetchAsync(double cacheExpirationSeconds, std::function<void(const TaskOutcome&)> done);
  static ConfigInfo Info();
  /// Makes the last fetched values the active ones; true when anything changed.
  static void ActivateAsync(std::function<void(const TaskOutcome&, bool activated)> done);
  static std::map<std::string, ConfigValue> AllValues();
  static void Reset();
};

}  // namespace Platform::Sdk::RemoteConfig

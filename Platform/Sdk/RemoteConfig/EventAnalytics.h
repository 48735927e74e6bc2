#pragma once
// The event-analytics stand-in that comes with remote configuration: named events with typed
// parameters and the collection switch. Events received while collection is on are appended to
// "sandbox-event-analytics.jsonl" in the data folder and kept for tests.

#include <string>
#include <variant>
#include <vector>

namespace Platform::Sdk::RemoteConfig {

struct Parameter {
  std::string name;
  std::variant<std::string, long long, double> value;
};

struct LoggedEvent {
  std::string name;
  std::vector<Parameter> parameters;
};

class EventAnalytics {
 public:
  static inline const char* kFileName = "sandbox-event-analytics.jsonl";

  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool CollectionEnabled();
  static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {});
  /// The events collected in this run.
  static std::vector<LoggedEvent> Events();
  static void Reset();
};

}  // namespace Platform::Sdk::RemoteConfig

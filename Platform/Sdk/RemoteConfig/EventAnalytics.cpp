/*
 * Logs named events to a file and to a list of recent ones while the collection switch is on. The
 * call log gets an entry for each LogEvent even when the switch is off, so a dropped event can
 * still be seen there.
 */
#include "Platform/Sdk/RemoteConfig/EventAnalytics.h"

#include <nlohmann/json.hpp>

#include "Platform/Log/RecentRecords.h"
#include "Platform/Loop/Player.h"
#include "Platform/Sdk/AnalyticsFile.h"
#include "Platform/Sdk/CallLog.h"

namespace Platform::Sdk::RemoteConfig {
namespace {

struct State {
  bool enabled = true;
  RecentRecords<LoggedEvent> events;  // the most recent; the file keeps them all
};

State& S() {
  static State s;
  static const bool registered = [] {
    Player::AddResetHandler([] { EventAnalytics::Reset(); });
    return true;
  }();
  (void)registered;
  return s;
}

}  // namespace

void EventAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  CallLog::Record("EventAnalytics", "SetAnalyticsCollectionEnabled", {enabled ? "true" : "false"});
  S().enabled = enabled;
}

bool EventAnalytics::CollectionEnabled() { return S().enabled; }

void EventAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  CallLog::Record("EventAnalytics", "LogEvent", {name});
  if (!S().enabled) return;
  S().events.Add({name, parameters});
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& p : parameters) {
    // Visiting keeps the parameter's type: the number 3 is written as 3, the text "3" as a string.
    // With a repeated name the last value wins in the file, while the list in memory keeps both.
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  }
  AppendAnalyticsRecord(kFileName, {{"event", name}, {"parameters", params}});
}

std::vector<LoggedEvent> EventAnalytics::Events() { return S().events.Items(); }

// A fresh state also turns collection back on.
void EventAnalytics::Reset() { S() = State{}; }

}  // namespace Platform::Sdk::RemoteConfig

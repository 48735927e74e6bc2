#pragma once
// The product-analytics stand-in: a shared client started with a key, events with typed properties,
// user properties and uploads. Everything received after the start is appended to
// "sandbox-product-analytics.jsonl" in the data folder and kept for tests; before it, dropped.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Log/RecentRecords.h"

namespace Platform::Sdk::ProductAnalytics {

struct Record {
  std::string kind;                 // "event", "user_property", "upload"
  std::string name;
  nlohmann::ordered_json value;     // event properties, or the user property's value
};

class Client {
 public:
  static inline const char* kFileName = "sandbox-product-analytics.jsonl";

  /// The shared instance.
  static Client& Instance();

  void SetLogging(bool enabled);
  /// Automatic session events ("session_start" at the start).
  void TrackSessionEvents(bool enabled);
  void Init(const std::string& apiKey);
  bool IsInitialized() const;

  void LogEvent(const std::string& name, const nlohmann::ordered_json& properties = nlohmann::ordered_json::object());
  void SetUserProperty(const std::string& name, const std::string& value);
  void SetUserProperty(const std::string& name, bool value);
  /// Sends the queued events now.
  void UploadEvents();

  /// What the client received since the start, in order.
  std::vector<Record> Records() const;
  static void Reset();

 private:
  void Add(Record record);
  bool initialized_ = false;
  bool logging_ = false;
  bool trackSessions_ = false;
  RecentRecords<Record> records_;  // the most recent; the file keeps them all
};

}  // namespace Platform::Sdk::ProductAnalytics

#pragma once
// The attribution stand-in: start with developer key and app id and a listener for conversion data,
// ad-revenue records, named events, and the purchase connector that logs the store's purchases on
// its own. What it receives is appended to "sandbox-attribution.jsonl" in the data folder. The
// sandbox ("attribution") decides the conversion data.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Platform::Sdk::Attribution {

/// Reports of the attribution SDK, delivered on the main thread.
class ConversionListener {
 public:
  virtual ~ConversionListener() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

struct AdRevenueData {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  std::string currencyIso4217Code;
  double eventRevenue = 0;
};

using TextMap = std::map<std::string, std::string>;

class Tracker {
 public:
  static inline const char* kFileName = "sandbox-attribution.jsonl";

  static void InitSDK(const std::string& devKey, const std::string& appId, ConversionListener* listener);
  /// Starts tracking; the conversion data follows after the sandbox's delay.
  static void StartSDK();
  static bool IsStarted();
  /// Stops reports to `listener` (its owner is going away); another listener is left alone.
  static void RemoveListener(const ConversionListener* listener);
  static void LogAdRevenue(const AdRevenueData& data, const TextMap& additional);
  static void SendEvent(const std::string& name, const TextMap& values);
  /// Reads a JSON text into an object (null when it is not one).
  static nlohmann::json ParseJson(const std::string& text);
  /// The SDK's own log.
  static void Log(const std::string& tag, const std::string& text);
  static void Reset();
};

enum class ConnectorStore { Google, Other };

/// Logs the store's purchases to attribution once it observes the store's transactions.
class PurchaseConnector {
 public:
  static void Init(ConnectorStore store);
  static void SetIsSandbox(bool sandbox);
  static void SetAutoLogPurchaseRevenue(bool subscriptions, bool inAppPurchases);
  static void Build();
  static void StartObservingTransactions();
  static bool IsObserving();
};

}  // namespace Platform::Sdk::Attribution

#pragma once
// The record of everything the game asked of an SDK stand-in and everything the stand-in reported
// back, in order, so tests and a run's inspection can see the conversation (the most recent thousand or
// so are kept).

#include <string>
#include <vector>

namespace Platform::Sdk {

struct Call {
  enum class Kind { Call, Callback };
  Kind kind = Kind::Call;
  std::string sdk;     // "Ads", "Store", "RemoteConfig", ...
  std::string method;  // "Interstitial.Load", "OnAdHidden", ...
  std::vector<std::string> args;

  /// "Ads Interstitial.Show(unit, placement)" (callbacks are marked with "-> ").
  std::string ToString() const;
};

class CallLog {
 public:
  static void Record(std::string sdk, std::string method, std::vector<std::string> args = {});
  static void RecordCallback(std::string sdk, std::string method, std::vector<std::string> args = {});

  static std::vector<Call> All();
  /// The calls (not callbacks) made to one SDK, in order.
  static std::vector<Call> CallsTo(const std::string& sdk);
  /// The callbacks one SDK delivered, in order.
  static std::vector<Call> CallbacksFrom(const std::string& sdk);
  /// Number of calls to `method` of `sdk`.
  static int Count(const std::string& sdk, const std::string& method);
  static void Clear();
};

}  // namespace Platform::Sdk

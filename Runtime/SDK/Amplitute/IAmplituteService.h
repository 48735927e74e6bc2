#pragma once
// Product analytics: once started, turns the game's messages into events and user properties.

#include <string>

namespace Vorn::SDK::Amplitute {

class IAmplituteService {
 public:
  virtual ~IAmplituteService() = default;
  /// Starts the analytics SDK with `sdkKey` and subscribes to the game's messages; returns at once.
  virtual void Initialize(const std::string& sdkKey, const std::string& secretKey) = 0;
};

}  // namespace Vorn::SDK::Amplitute

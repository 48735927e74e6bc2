#pragma once
// Topics of remote configuration.
#include <map>
#include <string>

#include "Runtime/Events/Topic.h"

namespace Platform::Sdk::RemoteConfig {
class ConfigValue;
}

namespace Vorn::Events {

struct FirebaseEvents {
  FirebaseEvents() = delete;
  // Every fetched remote value by key, after they have been applied.
  static constexpr Topic<std::map<std::string, Platform::Sdk::RemoteConfig::ConfigValue>> ON_REMOTECONFIG_COMPLETE{
      "firebase_events.on_remoteconfig_complete"};
};

}  // namespace Vorn::Events

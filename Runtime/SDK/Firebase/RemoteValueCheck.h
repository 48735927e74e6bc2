#pragma once
// The ranges remote values must keep before they go into the saved game state: remote values are
// outside input, and one out of range (a negative interstitial cool-down, a level id that names no
// level) would change the game for good once saved.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Vorn::SDK::Firebase {

/// Why `value` (already read as the field's type) does not fit the field `fieldName`, or empty when
/// it fits. The reason never quotes the value: it may be a secret.
std::optional<std::string> CheckRemoteValue(const std::string& fieldName, const nlohmann::json& value);

}  // namespace Vorn::SDK::Firebase

#include "Runtime/SDK/Firebase/RemoteValueCheck.h"

#include <algorithm>
#include <cstddef>

#include "Runtime/Game/Level/LevelList.h"

namespace Vorn::SDK::Firebase {
namespace {

constexpr std::size_t kMaxAddressLength = 2048;
constexpr std::size_t kMaxKeyLength = 256;
constexpr std::size_t kMaxLevelOrderLength = 1000;

// The largest values a designer would set: a day for a time, a thousand levels (a hundred seasons) for
// a level count. Anything beyond is a typing slip that, once saved, would change the game for good.
constexpr double kMostSeconds = 24 * 60 * 60;
constexpr double kMostLevels = 1000;

std::optional<std::string> Within(const nlohmann::json& value, double lowest, double highest) {
  const bool inside = value.is_number() && value.get<double>() >= lowest && value.get<double>() <= highest;
  if (inside) return std::nullopt;
  return "not from " + std::to_string(static_cast<long long>(lowest)) + " to " +
         std::to_string(static_cast<long long>(highest));
}

std::optional<std::string> TextOfAtMost(const nlohmann::json& value, std::size_t length) {
  if (!value.is_string() || value.get_ref<const std::string&>().size() > length) {
    return "longer than " + std::to_string(length) + " bytes";
  }
  return std::nullopt;
}

std::optional<std::string> LevelIds(const nlohmann::json& value) {
  if (!value.is_array() || value.empty()) return "not a list of level ids";
  if (value.size() > kMaxLevelOrderLength) return "more than " + std::to_string(kMaxLevelOrderLength) + " entries";
  const auto levels = Game::Level::LoadLevelList();
  for (const auto& id : value) {
    const bool known = id.is_number_integer() && std::any_of(levels.begin(), levels.end(), [&](const auto& level) {
                         return level.index == id.get<long long>();
                       });
    if (!known) return "an entry names no level";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckRemoteValue(const std::string& fieldName, const nlohmann::json& value) {
  if (fieldName == "AdsTime") return Within(value, 0, kMostSeconds);
  // -1 is the default: interstitials from the first level on.
  if (fieldName == "AdsStartsFrom") return Within(value, -1, kMostLevels);
  if (fieldName == "BalloonShowLevel") return Within(value, 0, kMostLevels);
  if (fieldName == "LevelOrder") return LevelIds(value);
  if (fieldName == "PrivacyPolicy") return TextOfAtMost(value, kMaxAddressLength);
  if (fieldName == "AmplituteApiKey" || fieldName == "AmplituteSecretKey") return TextOfAtMost(value, kMaxKeyLength);
  return std::nullopt;
}

}  // namespace Vorn::SDK::Firebase

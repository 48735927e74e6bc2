/*
 * Load reads the resource text and FromJson lays its values over the default tags. FromJson
 * reports bad input as an empty optional, which Load turns into the defaults.
 */
#include "Runtime/Game/Level/TextAnimationSO.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Level {

std::optional<TextAnimationSO> TextAnimationSO::FromJson(const std::string& text) {
  // With exceptions switched off, a syntax error yields a discarded value, which is no object and
  // fails the next check.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    Utils::VornLogger::LogError(std::string(kResource) + " is not a JSON object.");
    return std::nullopt;
  }
  TextAnimationSO asset;
  // Pairs each JSON key with the member it fills; a new tag needs a row here to be read.
  const std::pair<const char*, std::string*> fields[] = {
      {"_scoreBoard_PreTag", &asset._scoreBoard_PreTag}, {"_scoreBoard_PostTag", &asset._scoreBoard_PostTag},
      {"_goalTag", &asset._goalTag},                     {"_startTimeTag", &asset._startTimeTag},
      {"_halfTimeTag", &asset._halfTimeTag},             {"_endTimeTag", &asset._endTimeTag},
      {"_refereeTalkTag", &asset._refereeTalkTag}};
  for (const auto& [key, field] : fields) {
    const auto it = json.find(key);
    if (it == json.end()) continue;
    if (!it->is_string()) {
      Utils::VornLogger::LogError(std::string(kResource) + ": " + key + " must be a text.");
      // Drops the tags already read too, so one bad value never leaves a half-filled asset.
      return std::nullopt;
    }
    *field = it->get<std::string>();
  }
  return asset;
}

TextAnimationSO TextAnimationSO::Load() {
  const auto text = Platform::Resources::LoadText(kResource);
  if (!text) {
    Utils::VornLogger::LogError(std::string(kResource) + " was not found; the default tags stand.");
    return TextAnimationSO();
  }
  return FromJson(*text).value_or(TextAnimationSO());
}

}  // namespace Vorn::Game::Level

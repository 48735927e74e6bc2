/*
 * Does the parts of loading that do not depend on the data's type, passing faults back as text for
 * the templates to hand on or log.
 */
#include "Runtime/Game/Levels/Common/LevelDataFile.h"

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::Common {

bool ParseDataJson(const std::string& file, const std::string& text, nlohmann::json& out, std::string& error) {
  // The false turns parse exceptions off, so bad text comes back as a discarded value.
  out = nlohmann::json::parse(text, nullptr, false);
  if (out.is_discarded()) {
    error = file + ": the file is not valid JSON";
    return false;
  }
  return true;
}

std::optional<std::string> LoadDataText(const std::string& file, std::string& error) {
  auto text = Platform::Resources::LoadText(file);
  if (!text) error = file + ": the data file could not be read";
  return text;
}

void LogDataError(const std::string& error) { Utils::VornLogger::LogError("Level data " + error); }

}  // namespace Vorn::Game::Levels::Common

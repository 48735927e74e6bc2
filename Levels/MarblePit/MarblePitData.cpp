#include "Levels/MarblePit/MarblePitData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Levels/MarblePit/PitMarbleGameManager.h"
#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::MarblePit {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument(what); }

float Number(const Json& node, const std::string& what) {
  if (!node.is_number()) Fail(what + " must be a number");
  return node.get<float>();
}

glm::vec3 Vector(const Json& node, const std::string& what) {
  if (!node.is_array() || node.size() != 3) Fail(what + " must hold 3 numbers");
  return {Number(node[0], what), Number(node[1], what), Number(node[2], what)};
}

glm::vec3 Size(const Json& node, const std::string& what) {
  const glm::vec3 size = Vector(node, what);
  if (size.x <= 0 || size.y <= 0 || size.z <= 0) Fail(what + " must be above 0 on every axis");
  return size;
}

}  // namespace

std::optional<MarblePitData> MarblePitData::Parse(const std::string& text) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Utils::VornLogger::LogError("MarblePit.json is not a JSON object.");
    return std::nullopt;
  }
  try {
    MarblePitData data;
    data.cameraPosition = Vector(json.at("camera").at("position"), "camera.position");
    data.cameraEuler = Vector(json.at("camera").at("euler"), "camera.euler");
    data.groundCenter = Vector(json.at("ground").at("center"), "ground.center");
    data.groundSize = Size(json.at("ground").at("size"), "ground.size");
    data.pitCenter = Vector(json.at("pit").at("center"), "pit.center");
    data.pitSize = Size(json.at("pit").at("size"), "pit.size");
    data.marbleRadius = Number(json.at("marbleRadius"), "marbleRadius");
    if (data.marbleRadius <= 0) Fail("marbleRadius must be above 0");
    data.playerHand = Vector(json.at("playerHand"), "playerHand");
    data.playerMarble = Vector(json.at("playerMarble"), "playerMarble");
    const Json& opponent = json.at("opponent");
    data.opponentBase = Vector(opponent.at("base"), "opponent.base");
    data.opponentHand = Vector(opponent.at("hand"), "opponent.hand");
    const Json& resting = opponent.at("restingMarbles");
    if (!resting.is_array()) Fail("opponent.restingMarbles must be a list");
    for (const Json& entry : resting) data.restingMarbles.push_back(Vector(entry, "opponent.restingMarbles[]"));
    if (data.restingMarbles.size() != static_cast<size_t>(PitMarbleGameManager::kThrowsEach)) {
      Fail("opponent.restingMarbles must hold " + std::to_string(PitMarbleGameManager::kThrowsEach) + " positions");
    }
    data.throwMax = Number(json.at("throwMax"), "throwMax");
    if (data.throwMax < 3) Fail("throwMax must be at least the lowest power, 3");
    return data;
  } catch (const std::exception& e) {
    Utils::VornLogger::LogError(std::string("MarblePit.json: ") + e.what());
    return std::nullopt;
  }
}

std::optional<MarblePitData> MarblePitData::Load() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kResource);
  if (!text) {
    Utils::VornLogger::LogError(std::string("The marble pit data file ") + kResource + " is missing.");
    return std::nullopt;
  }
  return Parse(*text);
}

}  // namespace Vorn::Game::Levels::MarblePit

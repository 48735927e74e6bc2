#include "Levels/RockBowling/RockBowlingData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Levels/RockBowling/RockBowlingGameManager.h"
#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::RockBowling {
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

RockBowlingData::Box ParseBox(const Json& node, const std::string& what) {
  return {Vector(node.at("center"), what + ".center"), Size(node.at("size"), what + ".size")};
}

}  // namespace

std::optional<RockBowlingData> RockBowlingData::Parse(const std::string& text) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Utils::VornLogger::LogError("RockBowling.json is not a JSON object.");
    return std::nullopt;
  }
  try {
    RockBowlingData data;
    data.cameraPosition = Vector(json.at("camera").at("position"), "camera.position");
    data.cameraEuler = Vector(json.at("camera").at("euler"), "camera.euler");
    data.ground = ParseBox(json.at("ground"), "ground");
    data.rockStart = Vector(json.at("rock").at("start"), "rock.start");
    data.rockRadius = Number(json.at("rock").at("radius"), "rock.radius");
    if (data.rockRadius <= 0) Fail("rock.radius must be above 0");
    const Json& target = json.at("target");
    data.targetSize = Size(target.at("size"), "target.size");
    data.targetMass = Number(target.at("mass"), "target.mass");
    if (data.targetMass <= 0) Fail("target.mass must be above 0");
    const Json& positions = target.at("positions");
    if (!positions.is_array()) Fail("target.positions must be a list");
    for (const Json& p : positions) data.targets.push_back(Vector(p, "target.positions[]"));
    if (data.targets.size() != static_cast<size_t>(RockBowlingGameManager::kTargets)) {
      Fail("target.positions must hold " + std::to_string(RockBowlingGameManager::kTargets) + " positions");
    }
    const Json& gutters = json.at("gutters");
    if (!gutters.is_array()) Fail("gutters must be a list");
    for (const Json& g : gutters) data.gutters.push_back(ParseBox(g, "gutters[]"));
    data.throwMax = Number(json.at("throwMax"), "throwMax");
    if (data.throwMax < 3) Fail("throwMax must be at least the lowest power, 3");
    return data;
  } catch (const std::exception& e) {
    Utils::VornLogger::LogError(std::string("RockBowling.json: ") + e.what());
    return std::nullopt;
  }
}

std::optional<RockBowlingData> RockBowlingData::Load() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kResource);
  if (!text) {
    Utils::VornLogger::LogError(std::string("The rock bowling data file ") + kResource + " is missing.");
    return std::nullopt;
  }
  return Parse(*text);
}

}  // namespace Vorn::Game::Levels::RockBowling

#include "Levels/MarbleWall/MarbleWallData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::MarbleWall {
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

MarbleWallData::Box ParseBox(const Json& node, const std::string& what) {
  MarbleWallData::Box box{Vector(node.at("center"), what + ".center"), Vector(node.at("size"), what + ".size")};
  if (box.size.x <= 0 || box.size.y <= 0 || box.size.z <= 0) Fail(what + ".size must be above 0 on every axis");
  return box;
}

}  // namespace

std::optional<MarbleWallData> MarbleWallData::Parse(const std::string& text) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Utils::VornLogger::LogError("MarbleWall.json is not a JSON object.");
    return std::nullopt;
  }
  try {
    MarbleWallData data;
    data.maxZ = Number(json.at("maxZ"), "maxZ");
    if (data.maxZ <= 0) Fail("maxZ must be above 0");
    data.ground = ParseBox(json.at("ground"), "ground");
    data.wall = ParseBox(json.at("wall"), "wall");
    data.enemyLineZ = Number(json.at("enemyLineZ"), "enemyLineZ");
    if (data.enemyLineZ <= 0 || data.enemyLineZ >= data.maxZ) Fail("enemyLineZ must lie between 0 and maxZ");
    data.enemyHand = Vector(json.at("enemyHand"), "enemyHand");
    return data;
  } catch (const std::exception& e) {
    Utils::VornLogger::LogError(std::string("MarbleWall.json: ") + e.what());
    return std::nullopt;
  }
}

std::optional<MarbleWallData> MarbleWallData::Load() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kResource);
  if (!text) {
    Utils::VornLogger::LogError(std::string("The marble wall data file ") + kResource + " is missing.");
    return std::nullopt;
  }
  return Parse(*text);
}

}  // namespace Vorn::Game::Levels::MarbleWall

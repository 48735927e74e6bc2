#include "Levels/Clicker/ClickerLevelData.h"

#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"

namespace Vorn::Game::Levels::Banana {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument(what); }

float Number(const Json& node, const std::string& what) {
  if (!node.is_number()) Fail(what + " must be a number");
  return node.get<float>();
}

template <int N>
glm::vec<N, float> Vector(const Json& node, const std::string& what) {
  if (!node.is_array() || node.size() != N) Fail(what + " must hold " + std::to_string(N) + " numbers");
  glm::vec<N, float> value(0.0f);
  for (int i = 0; i < N; ++i) value[i] = Number(node[static_cast<size_t>(i)], what);
  return value;
}

ClickerLevelData::Label ParseLabel(const Json& node, const std::string& what) {
  ClickerLevelData::Label label;
  label.rect = Vector<4>(node.at("rect"), what + ".rect");
  if (label.rect.z <= 0 || label.rect.w <= 0) Fail(what + ".rect must have a positive width and height");
  if (!node.at("text").is_string()) Fail(what + ".text must be a text");
  label.text = node.at("text").get<std::string>();
  label.fontSize = static_cast<int>(Number(node.at("fontSize"), what + ".fontSize"));
  if (label.fontSize <= 0) Fail(what + ".fontSize must be positive");
  return label;
}

}  // namespace

std::optional<ClickerLevelData> ClickerLevelData::Parse(const std::string& text) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Platform::Log::Error("ClickerLevel.json is not a JSON object.");
    return std::nullopt;
  }
  try {
    ClickerLevelData data;
    const Json& camera = json.at("camera");
    data.cameraPosition = Vector<3>(camera.at("position"), "camera.position");
    data.fieldOfView = Number(camera.at("fieldOfView"), "camera.fieldOfView");
    if (data.fieldOfView <= 0 || data.fieldOfView >= 180) Fail("camera.fieldOfView must lie between 0 and 180");

    const Json& bananas = json.at("bananas");
    if (!bananas.is_array()) Fail("bananas must be a list");
    std::set<std::string> names;
    for (const Json& entry : bananas) {
      BananaEntry banana;
      banana.name = entry.value("name", "Banana" + std::to_string(data.bananas.size()));
      banana.position = Vector<3>(entry.at("position"), "bananas[].position");
      if (!names.insert(banana.name).second) Fail("bananas[] names must differ (" + banana.name + ")");
      data.bananas.push_back(banana);
    }
    // Every press clicks the first banana, so there must be one.
    if (data.bananas.empty()) Fail("bananas must hold at least one banana");
    data.bananaRadius = Number(json.at("bananaRadius"), "bananaRadius");
    if (data.bananaRadius <= 0) Fail("bananaRadius must be positive");
    data.scoreText = ParseLabel(json.at("scoreText"), "scoreText");
    data.plusText = ParseLabel(json.at("plusText"), "plusText");
    return data;
  } catch (const std::exception& e) {
    Platform::Log::Error(std::string("ClickerLevel.json: ") + e.what());
    return std::nullopt;
  }
}

std::optional<ClickerLevelData> ClickerLevelData::Load() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kResource);
  if (!text) {
    Platform::Log::Error(std::string("The clicker level's data file ") + kResource + " is missing.");
    return std::nullopt;
  }
  return Parse(*text);
}

}  // namespace Vorn::Game::Levels::Banana

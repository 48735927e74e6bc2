#include "Levels/TugOfWar/TugOfWarSceneData.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::TugOfWar {
namespace {

using nlohmann::json;

// A fault in the data, with the path of the value at fault.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const json& Field(const json& object, const std::string& key, const std::string& where) {
  if (!object.is_object() || !object.contains(key)) throw DataError(where + "." + key + " is missing");
  return object.at(key);
}

float Number(const json& value, const std::string& where) {
  if (!value.is_number()) throw DataError(where + " must be a number");
  const float number = value.get<float>();
  if (!std::isfinite(number)) throw DataError(where + " must be finite");
  return number;
}

float Positive(const json& value, const std::string& where) {
  const float number = Number(value, where);
  if (number <= 0) throw DataError(where + " must be above 0");
  return number;
}

int Integer(const json& value, const std::string& where, int min, int max) {
  if (!value.is_number_integer()) throw DataError(where + " must be a whole number");
  const int number = value.get<int>();
  if (number < min || number > max) {
    throw DataError(where + " must lie in " + std::to_string(min) + ".." + std::to_string(max));
  }
  return number;
}

template <int N>
glm::vec<N, float> Vector(const json& value, const std::string& where) {
  if (!value.is_array() || value.size() != N) {
    throw DataError(where + " must be a list of " + std::to_string(N) + " numbers");
  }
  glm::vec<N, float> v;
  for (int i = 0; i < N; ++i) v[i] = Number(value[i], where + "[" + std::to_string(i) + "]");
  return v;
}

glm::vec4 Colour(const json& value, const std::string& where) {
  const glm::vec4 c = Vector<4>(value, where);
  for (int i = 0; i < 4; ++i) {
    if (c[i] < 0 || c[i] > 1) throw DataError(where + " channels must lie in 0..1");
  }
  return c;
}

std::vector<FieldBox> Boxes(const json& value, const std::string& where) {
  if (!value.is_array() || value.empty()) throw DataError(where + " must be a list of at least one box");
  std::vector<FieldBox> boxes;
  for (size_t i = 0; i < value.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    FieldBox box;
    box.position = Vector<3>(Field(value[i], "position", at), at + ".position");
    box.size = Vector<3>(Field(value[i], "size", at), at + ".size");
    if (box.size.x <= 0 || box.size.y <= 0 || box.size.z <= 0) throw DataError(at + ".size must be above 0");
    boxes.push_back(box);
  }
  return boxes;
}

TugOfWarSceneData Read(const json& root) {
  TugOfWarSceneData data;
  const json& views = Field(root, "camPosList", "data");
  if (!views.is_array() || views.size() != 3) throw DataError("camPosList must hold exactly 3 views");
  for (size_t i = 0; i < views.size(); ++i) {
    const std::string at = "camPosList[" + std::to_string(i) + "]";
    data.camPosList.push_back({Vector<3>(Field(views[i], "CamPos", at), at + ".CamPos"),
                               Vector<3>(Field(views[i], "CamRot", at), at + ".CamRot")});
  }

  const json& teams = Field(root, "teams", "data");
  data.teamsPosition = Vector<3>(Field(teams, "position", "teams"), "teams.position");
  data.frontDistance = Positive(Field(teams, "frontDistance", "teams"), "teams.frontDistance");
  data.teamMembers = Integer(Field(teams, "members", "teams"), "teams.members", 1, 10);
  data.memberSpacing = Positive(Field(teams, "memberSpacing", "teams"), "teams.memberSpacing");
  data.usColor = Colour(Field(teams, "usColor", "teams"), "teams.usColor");
  data.enemyColor = Colour(Field(teams, "enemyColor", "teams"), "teams.enemyColor");

  data.finishLines = Boxes(Field(root, "finishLines", "data"), "finishLines");
  data.camZones = Boxes(Field(root, "camZones", "data"), "camZones");
  data.finishLayer = Integer(Field(root, "finishLayer", "data"), "finishLayer", 8, 31);
  data.camLayer = Integer(Field(root, "camLayer", "data"), "camLayer", 8, 31);
  if (data.finishLayer == data.camLayer) throw DataError("finishLayer and camLayer must differ");
  data.guillotinePosition = Vector<3>(Field(root, "guillotinePosition", "data"), "guillotinePosition");

  const json& bar = Field(root, "bar", "data");
  data.barPosition = Vector<2>(Field(bar, "position", "bar"), "bar.position");
  data.barSize = Vector<2>(Field(bar, "size", "bar"), "bar.size");
  if (data.barSize.x <= 0 || data.barSize.y <= 0) throw DataError("bar.size must be above 0");
  data.zoneWidth = Positive(Field(bar, "zoneWidth", "bar"), "bar.zoneWidth");
  data.markerWidth = Positive(Field(bar, "markerWidth", "bar"), "bar.markerWidth");
  data.targetBarMinMaxPos = Vector<2>(Field(bar, "targetBarMinMaxPos", "bar"), "bar.targetBarMinMaxPos");
  const float half = data.barSize.x / 2;
  if (data.targetBarMinMaxPos.x > data.targetBarMinMaxPos.y || data.targetBarMinMaxPos.x < -half ||
      data.targetBarMinMaxPos.y > half) {
    throw DataError("bar.targetBarMinMaxPos must be an ordered range inside the bar");
  }
  data.reduceAmount = Positive(Field(bar, "reduceAmount", "bar"), "bar.reduceAmount");
  if (data.reduceAmount > 1) throw DataError("bar.reduceAmount must lie in 0..1");

  const json& text = Field(root, "tapText", "data");
  if (!text.is_string()) throw DataError("tapText must be a text");
  data.tapText = text.get<std::string>();
  return data;
}

}  // namespace

std::optional<TugOfWarSceneData> ParseTugOfWarSceneData(const std::string& text, std::string& error) {
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  try {
    return Read(root);
  } catch (const DataError& fault) {
    error = fault.what();
  } catch (const json::exception& fault) {
    error = fault.what();
  }
  return std::nullopt;
}

std::optional<TugOfWarSceneData> LoadTugOfWarSceneData() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kTugOfWarDataPath);
  if (!text) {
    Utils::VornLogger::LogError(std::string("Tug of war: data file ") + kTugOfWarDataPath + " not found");
    return std::nullopt;
  }
  std::string error;
  std::optional<TugOfWarSceneData> data = ParseTugOfWarSceneData(*text, error);
  if (!data) Utils::VornLogger::LogError(std::string("Tug of war: ") + kTugOfWarDataPath + ": " + error);
  return data;
}

}  // namespace Vorn::Game::Levels::TugOfWar

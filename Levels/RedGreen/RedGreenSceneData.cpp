#include "Levels/RedGreen/RedGreenSceneData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Levels/RedGreen/RedGreenAIManager.h"
#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::RedGreenLight {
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

int Integer(const json& value, const std::string& where) {
  if (!value.is_number_integer()) throw DataError(where + " must be a whole number");
  return value.get<int>();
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

std::string Text(const json& value, const std::string& where) {
  if (!value.is_string()) throw DataError(where + " must be a text");
  return value.get<std::string>();
}

RunnerData Runner(const json& value, const std::string& where, bool withId) {
  RunnerData runner;
  runner.id = withId ? Integer(Field(value, "id", where), where + ".id") : 0;
  runner.position = Vector<3>(Field(value, "position", where), where + ".position");
  runner.moveSpeed = Positive(Field(value, "moveSpeed", where), where + ".moveSpeed");
  runner.accelerationSpeed = Positive(Field(value, "accelerationSpeed", where), where + ".accelerationSpeed");
  return runner;
}

const json& List(const json& value, const std::string& where) {
  if (!value.is_array()) throw DataError(where + " must be a list");
  return value;
}

RedGreenSceneData Read(const json& root) {
  RedGreenSceneData data;
  const json& camera = Field(root, "camera", "data");
  data.cameraPosition = Vector<3>(Field(camera, "position", "camera"), "camera.position");
  data.cameraEuler = Vector<3>(Field(camera, "euler", "camera"), "camera.euler");

  const json& ground = Field(root, "ground", "data");
  data.groundPosition = Vector<3>(Field(ground, "position", "ground"), "ground.position");
  data.groundScale = Vector<3>(Field(ground, "scale", "ground"), "ground.scale");
  data.groundColor = Colour(Field(ground, "color", "ground"), "ground.color");
  data.finishColor = Colour(Field(ground, "finishColor", "ground"), "ground.finishColor");

  const json& doll = Field(root, "doll", "data");
  data.dollPosition = Vector<3>(Field(doll, "position", "doll"), "doll.position");
  data.laserOffset = Vector<3>(Field(doll, "laserOffset", "doll"), "doll.laserOffset");
  data.laserColor = Colour(Field(doll, "laserColor", "doll"), "doll.laserColor");

  const json& player = Field(root, "player", "data");
  data.player = Runner(player, "player", false);
  data.playerColor = Colour(Field(player, "color", "player"), "player.color");

  const json& ais = List(Field(root, "ais", "data"), "ais");
  for (size_t i = 0; i < ais.size(); ++i) data.ais.push_back(Runner(ais[i], "ais[" + std::to_string(i) + "]", true));
  if (static_cast<int>(data.ais.size()) < RedGreenAIManager::kMinRunners) {
    throw DataError("ais holds " + std::to_string(data.ais.size()) + " runners, at least " +
                    std::to_string(RedGreenAIManager::kMinRunners) + " are needed");
  }
  // The doll finds runners by id, so the ids must be 1..n, each once.
  std::vector<int> ids;
  for (const RunnerData& runner : data.ais) ids.push_back(runner.id);
  std::sort(ids.begin(), ids.end());
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] != static_cast<int>(i) + 1) {
      throw DataError("ais ids must be 1 to " + std::to_string(ids.size()) + ", each once");
    }
  }
  data.aiColor = Colour(Field(root, "aiColor", "data"), "aiColor");

  const json& shootList = List(Field(root, "shootList", "data"), "shootList");
  if (shootList.empty()) throw DataError("shootList needs at least one entry");
  for (size_t i = 0; i < shootList.size(); ++i) {
    const std::string where = "shootList[" + std::to_string(i) + "]";
    Shootable entry;
    for (size_t j = 0; j < List(shootList[i], where).size(); ++j) {
      entry.indexes.push_back(Integer(shootList[i][j], where + "[" + std::to_string(j) + "]"));
    }
    data.shootList.push_back(entry);
  }

  const json& offsets = List(Field(root, "aiPosByPlayerBased", "data"), "aiPosByPlayerBased");
  for (size_t i = 0; i < offsets.size(); ++i) {
    data.aiPosByPlayerBased.push_back(Vector<3>(offsets[i], "aiPosByPlayerBased[" + std::to_string(i) + "]"));
  }

  const json& ui = Field(root, "ui", "data");
  data.timerPosition = Vector<2>(Field(ui, "timerPosition", "ui"), "ui.timerPosition");
  data.tutorialText = Text(Field(ui, "tutorialText", "ui"), "ui.tutorialText");
  data.warningText = Text(Field(ui, "warningText", "ui"), "ui.warningText");
  return data;
}

}  // namespace

std::optional<RedGreenSceneData> ParseRedGreenSceneData(const std::string& text, std::string& error) {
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

std::optional<RedGreenSceneData> LoadRedGreenSceneData() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kRedGreenDataPath);
  if (!text) {
    Utils::VornLogger::LogError(std::string("Red-green level: data file ") + kRedGreenDataPath + " not found");
    return std::nullopt;
  }
  std::string error;
  std::optional<RedGreenSceneData> data = ParseRedGreenSceneData(*text, error);
  if (!data) Utils::VornLogger::LogError(std::string("Red-green level: ") + kRedGreenDataPath + ": " + error);
  return data;
}

}  // namespace Vorn::Game::Levels::RedGreenLight

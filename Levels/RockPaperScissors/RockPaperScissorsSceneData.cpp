#include "Levels/RockPaperScissors/RockPaperScissorsSceneData.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::RockPaper {
namespace {

using nlohmann::json;

struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const json& Field(const json& object, const std::string& key) {
  if (!object.is_object() || !object.contains(key)) throw DataError(key + " is missing");
  return object.at(key);
}

float Number(const json& object, const std::string& key) {
  const json& value = Field(object, key);
  if (!value.is_number()) throw DataError(key + " must be a number");
  const float number = value.get<float>();
  if (!std::isfinite(number)) throw DataError(key + " must be finite");
  return number;
}

float Positive(const json& object, const std::string& key) {
  const float number = Number(object, key);
  if (number <= 0) throw DataError(key + " must be above 0");
  return number;
}

template <int N>
glm::vec<N, float> Vector(const json& object, const std::string& key) {
  const json& value = Field(object, key);
  if (!value.is_array() || value.size() != N) {
    throw DataError(key + " must be a list of " + std::to_string(N) + " numbers");
  }
  glm::vec<N, float> v;
  for (int i = 0; i < N; ++i) {
    if (!value[i].is_number()) throw DataError(key + " must be a list of " + std::to_string(N) + " numbers");
    v[i] = value[i].get<float>();
  }
  return v;
}

RockPaperScissorsSceneData Read(const json& root) {
  RockPaperScissorsSceneData data;
  data.cameraPosition = Vector<3>(root, "cameraPosition");
  data.cameraEuler = Vector<3>(root, "cameraEuler");
  data.handMePosition = Vector<3>(root, "handMePosition");
  data.handEnemyPosition = Vector<3>(root, "handEnemyPosition");
  data.shakeSeconds = Positive(root, "shakeSeconds");
  data.handShakeAt = Number(root, "handShakeAt");
  if (data.handShakeAt < 0 || data.handShakeAt > 1) throw DataError("handShakeAt must lie in 0..1");
  data.buttonsY = Number(root, "buttonsY");
  data.buttonSpacing = Positive(root, "buttonSpacing");
  data.buttonSize = Vector<2>(root, "buttonSize");
  if (data.buttonSize.x <= 0 || data.buttonSize.y <= 0) throw DataError("buttonSize must be above 0");
  if (data.buttonSpacing < data.buttonSize.x) throw DataError("buttonSpacing must keep the buttons apart");
  data.meHeartsY = Number(root, "meHeartsY");
  data.enemyHeartsY = Number(root, "enemyHeartsY");
  data.heartSpacing = Positive(root, "heartSpacing");
  data.heartSize = Vector<2>(root, "heartSize");
  return data;
}

}  // namespace

std::optional<RockPaperScissorsSceneData> ParseRockPaperScissorsSceneData(const std::string& text,
                                                                          std::string& error) {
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

std::optional<RockPaperScissorsSceneData> LoadRockPaperScissorsSceneData() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kRockPaperScissorsDataPath);
  if (!text) {
    Utils::VornLogger::LogError(std::string("Rock-paper-scissors: data file ") + kRockPaperScissorsDataPath +
                                " not found");
    return std::nullopt;
  }
  std::string error;
  auto data = ParseRockPaperScissorsSceneData(*text, error);
  if (!data) Utils::VornLogger::LogError(std::string("Rock-paper-scissors: ") + kRockPaperScissorsDataPath + ": " + error);
  return data;
}

}  // namespace Vorn::Game::Levels::RockPaper

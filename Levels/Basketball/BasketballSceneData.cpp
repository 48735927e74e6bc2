#include "Levels/Basketball/BasketballSceneData.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::ZQ::Basketball {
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

int Count(const json& value, const std::string& where) {
  if (!value.is_number_integer()) throw DataError(where + " must be a whole number");
  const int number = value.get<int>();
  if (number < 1) throw DataError(where + " must be at least 1");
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

glm::vec3 Size(const json& value, const std::string& where) {
  const glm::vec3 v = Vector<3>(value, where);
  if (v.x <= 0 || v.y <= 0 || v.z <= 0) throw DataError(where + " must be above 0 on every axis");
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

BasketballSceneData Read(const json& root) {
  BasketballSceneData data;
  data.targetScore = Count(Field(root, "targetScore", "data"), "targetScore");
  data.totalTime = Count(Field(root, "totalTime", "data"), "totalTime");

  const json& camera = Field(root, "camera", "data");
  data.cameraPosition = Vector<3>(Field(camera, "position", "camera"), "camera.position");
  data.cameraEuler = Vector<3>(Field(camera, "euler", "camera"), "camera.euler");
  data.cameraFieldOfView = Positive(Field(camera, "fieldOfView", "camera"), "camera.fieldOfView");
  if (data.cameraFieldOfView >= 180) throw DataError("camera.fieldOfView must be below 180");

  const json& ground = Field(root, "ground", "data");
  data.groundPosition = Vector<3>(Field(ground, "position", "ground"), "ground.position");
  data.groundSize = Size(Field(ground, "size", "ground"), "ground.size");
  data.groundColor = Colour(Field(ground, "color", "ground"), "ground.color");

  const json& ball = Field(root, "ball", "data");
  data.ballStartPosition = Vector<3>(Field(ball, "startPosition", "ball"), "ball.startPosition");
  data.ballRadius = Positive(Field(ball, "radius", "ball"), "ball.radius");
  data.ballMass = Positive(Field(ball, "mass", "ball"), "ball.mass");
  data.additionalForce = Positive(Field(ball, "additionalForce", "ball"), "ball.additionalForce");
  data.maxForce = Number(Field(ball, "maxForce", "ball"), "ball.maxForce");
  if (data.maxForce < 10) throw DataError("ball.maxForce must be at least 10 (the smallest throw)");
  data.minY = Number(Field(ball, "minY", "ball"), "ball.minY");
  data.maxY = Number(Field(ball, "maxY", "ball"), "ball.maxY");
  if (data.minY < 0 || data.maxY < data.minY) throw DataError("ball.minY and ball.maxY must satisfy 0 <= minY <= maxY");
  const json& colors = Field(ball, "colors", "ball");
  if (!colors.is_array() || colors.size() < 4) throw DataError("ball.colors must list at least 4 colours");
  for (size_t i = 0; i < colors.size(); ++i) {
    data.ballColors.push_back(Colour(colors[i], "ball.colors[" + std::to_string(i) + "]"));
  }

  const json& pool = Field(root, "pool", "data");
  data.poolSize = Count(Field(pool, "size", "pool"), "pool.size");

  const json& hoop = Field(root, "hoop", "data");
  data.hoopPosition = Vector<3>(Field(hoop, "position", "hoop"), "hoop.position");
  data.hoopTriggerSize = Size(Field(hoop, "triggerSize", "hoop"), "hoop.triggerSize");
  data.backboardOffset = Vector<3>(Field(hoop, "backboardOffset", "hoop"), "hoop.backboardOffset");
  data.backboardSize = Size(Field(hoop, "backboardSize", "hoop"), "hoop.backboardSize");

  const json& ui = Field(root, "ui", "data");
  data.scorePosition = Vector<2>(Field(ui, "scorePosition", "ui"), "ui.scorePosition");
  data.timerPosition = Vector<2>(Field(ui, "timerPosition", "ui"), "ui.timerPosition");
  data.tutorialText = Text(Field(ui, "tutorialText", "ui"), "ui.tutorialText");
  return data;
}

}  // namespace

std::optional<BasketballSceneData> ParseBasketballSceneData(const std::string& text, std::string& error) {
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

std::optional<BasketballSceneData> LoadBasketballSceneData() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kBasketballDataPath);
  if (!text) {
    Utils::VornLogger::LogError(std::string("Basketball level: data file ") + kBasketballDataPath + " not found");
    return std::nullopt;
  }
  std::string error;
  std::optional<BasketballSceneData> data = ParseBasketballSceneData(*text, error);
  if (!data) Utils::VornLogger::LogError(std::string("Basketball level: ") + kBasketballDataPath + ": " + error);
  return data;
}

}  // namespace Vorn::Game::Levels::ZQ::Basketball

#include "Levels/FlippingEnvelope/FlippingEnvelopeSceneData.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::FlippingEnvelope {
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
  if (!value.is_number() || !std::isfinite(value.get<float>())) throw DataError(key + " must be a number");
  return value.get<float>();
}

float Fraction(const json& object, const std::string& key) {
  const float number = Number(object, key);
  if (number < 0 || number > 1) throw DataError(key + " must lie in 0..1");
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

// An (upper, lower) pair.
glm::vec2 UpperLower(const json& object, const std::string& key) {
  const glm::vec2 v = Vector<2>(object, key);
  if (v.x < v.y) throw DataError(key + " must give the upper bound first");
  return v;
}

FlippingEnvelopeSceneData Read(const json& root) {
  FlippingEnvelopeSceneData data;
  data.cameraPosition = Vector<3>(root, "cameraPosition");
  data.cameraEuler = Vector<3>(root, "cameraEuler");
  data.camPos = Vector<3>(root, "camPos");
  data.camRot = Vector<3>(root, "camRot");
  data.aimPosition = Vector<3>(root, "aimPosition");
  data.maxMinX = UpperLower(root, "maxMinX");
  data.maxMinZ = UpperLower(root, "maxMinZ");
  data.speed = Positive(root, "speed");
  data.targetMaxMinX = UpperLower(root, "targetMaxMinX");
  data.targetMaxMinZ = UpperLower(root, "targetMaxMinZ");
  // The sweeps must be able to reach the box, or no throw could win.
  const float xFrom = std::min(data.aimPosition.x, data.maxMinX.x), xTo = std::max(data.aimPosition.x, data.maxMinX.x);
  if (data.targetMaxMinX.x < xFrom || data.targetMaxMinX.y > xTo) throw DataError("targetMaxMinX is out of the x sweep");
  if (data.targetMaxMinZ.x < data.maxMinZ.y || data.targetMaxMinZ.y > data.maxMinZ.x) {
    throw DataError("targetMaxMinZ is out of the z sweep");
  }
  data.envelopePosition = Vector<3>(root, "envelopePosition");
  data.handPosition = Vector<3>(root, "handPosition");
  data.throwSeconds = Positive(root, "throwSeconds");
  data.throwAt = Fraction(root, "throwAt");
  data.hitAt = Fraction(root, "hitAt");
  data.heartsY = Number(root, "heartsY");
  data.heartSpacing = Positive(root, "heartSpacing");
  data.heartSize = Vector<2>(root, "heartSize");
  data.timerY = Number(root, "timerY");
  const json& text = Field(root, "tapText");
  if (!text.is_string()) throw DataError("tapText must be a text");
  data.tapText = text.get<std::string>();
  return data;
}

}  // namespace

std::optional<FlippingEnvelopeSceneData> ParseFlippingEnvelopeSceneData(const std::string& text, std::string& error) {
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

std::optional<FlippingEnvelopeSceneData> LoadFlippingEnvelopeSceneData() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kFlippingEnvelopeDataPath);
  if (!text) {
    Utils::VornLogger::LogError(std::string("Flipping envelope: data file ") + kFlippingEnvelopeDataPath + " not found");
    return std::nullopt;
  }
  std::string error;
  auto data = ParseFlippingEnvelopeSceneData(*text, error);
  if (!data) Utils::VornLogger::LogError(std::string("Flipping envelope: ") + kFlippingEnvelopeDataPath + ": " + error);
  return data;
}

}  // namespace Vorn::Game::Levels::FlippingEnvelope

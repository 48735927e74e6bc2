#include "Levels/CircleJump/CircleJumpSceneData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Levels/CircleJump/CircleJumpPlayer.h"
#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {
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
  if (!value.is_array() || value.size() != N) throw DataError(key + " must be a list of " + std::to_string(N) + " numbers");
  glm::vec<N, float> v;
  for (int i = 0; i < N; ++i) {
    if (!value[i].is_number()) throw DataError(key + " must hold numbers");
    v[i] = value[i].get<float>();
  }
  return v;
}

glm::vec4 Colour(const json& object, const std::string& key) {
  const glm::vec4 c = Vector<4>(object, key);
  for (int i = 0; i < 4; ++i) {
    if (c[i] < 0 || c[i] > 1) throw DataError(key + " channels must lie in 0..1");
  }
  return c;
}

std::string Text(const json& object, const std::string& key) {
  const json& value = Field(object, key);
  if (!value.is_string()) throw DataError(key + " must be a text");
  return value.get<std::string>();
}

// The first danger pauses the game 0.1 s after it warns the player. The bar must still be clear of the
// player when that pause comes, even at the top speed, or a knock-down could end the play first and
// the pause would then hold the result screen for ever.
void CheckPauseClearance(const CircleJumpSceneData& d) {
  if (d.initialSpeed > d.maxSpeed) throw DataError("initialSpeed must not exceed maxSpeed");
  const auto degrees = [](float radians) { return radians * 180.0f / 3.14159265f; };
  const float warnReach = std::min(1.0f, (d.dangerRadius + d.characterRadius) / (2.0f * d.circleRadius));
  const float warnAngle = degrees(2.0f * std::asin(warnReach));  // the danger point warns this far off
  const float step = 360.0f / static_cast<float>(d.dangerChecksPerTurn);
  const float pauseTravel = d.maxSpeed * 360.0f / d.sweepLength * CircleJumpPlayer::kPauseDelay;
  const float touchReach = std::min(1.0f, (d.barSize.z / 2.0f + d.characterRadius) / d.circleRadius);
  const float touchAngle = degrees(std::asin(touchReach));
  const float clearance = d.dangerAhead + warnAngle - step - pauseTravel;
  if (clearance <= touchAngle) {
    throw DataError("dangerAhead of " + std::to_string(d.dangerAhead) + " degrees leaves the bar " +
                    std::to_string(clearance) + " degrees from the player when the first pause comes at maxSpeed " +
                    "(it must stay above " + std::to_string(touchAngle) + ")");
  }
}

CircleJumpSceneData Read(const json& root) {
  CircleJumpSceneData d;
  d.cameraPosition = Vector<3>(root, "cameraPosition");
  d.cameraEuler = Vector<3>(root, "cameraEuler");
  d.circleRadius = Positive(root, "circleRadius");
  d.playerAngle = Number(root, "playerAngle");
  d.enemy1Angle = Number(root, "enemy1Angle");
  d.enemy2Angle = Number(root, "enemy2Angle");
  d.barSize = Vector<3>(root, "barSize");
  if (d.barSize.x <= 0 || d.barSize.y <= 0 || d.barSize.z <= 0) throw DataError("barSize must be above 0 on every axis");
  d.barHeight = Number(root, "barHeight");
  d.sweepLength = Positive(root, "sweepLength");
  const float checks = Positive(root, "dangerChecksPerTurn");
  if (checks != std::floor(checks) || checks > 360) throw DataError("dangerChecksPerTurn must be a whole number up to 360");
  d.dangerChecksPerTurn = static_cast<int>(checks);
  d.maxSpeed = Positive(root, "maxSpeed");
  d.initialSpeed = Positive(root, "initialSpeed");
  d.acceleration = Number(root, "acceleration");
  if (d.acceleration < 0) throw DataError("acceleration must not be negative");
  d.dangerAhead = Positive(root, "dangerAhead");
  d.dangerRadius = Positive(root, "dangerRadius");
  d.characterRadius = Positive(root, "characterRadius");
  d.characterHeight = Positive(root, "characterHeight");
  d.jumpLength = Positive(root, "jumpLength");
  d.deadForce = Number(root, "deadForce");
  const glm::vec2 interval = Vector<2>(root, "maxJumpInterval");
  d.maxJumpInterval = glm::ivec2(interval);
  if (glm::vec2(d.maxJumpInterval) != interval || d.maxJumpInterval.x < 0 || d.maxJumpInterval.y <= d.maxJumpInterval.x) {
    throw DataError("maxJumpInterval must be two whole numbers, the second above the first");
  }
  CheckPauseClearance(d);
  d.normalColor = Colour(root, "normalColor");
  d.dangerColor = Colour(root, "dangerColor");
  d.enemyColor = Colour(root, "enemyColor");
  d.startText = Text(root, "startText");
  d.tapToJumpText = Text(root, "tapToJumpText");
  return d;
}

}  // namespace

std::optional<CircleJumpSceneData> ParseCircleJumpSceneData(const std::string& text, std::string& error) {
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

std::optional<CircleJumpSceneData> LoadCircleJumpSceneData() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kCircleJumpDataPath);
  if (!text) {
    Utils::VornLogger::LogError(std::string("Circle jump level: data file ") + kCircleJumpDataPath + " not found");
    return std::nullopt;
  }
  std::string error;
  auto data = ParseCircleJumpSceneData(*text, error);
  if (!data) Utils::VornLogger::LogError(std::string("Circle jump level: ") + kCircleJumpDataPath + ": " + error);
  return data;
}

}  // namespace Vorn::Game::Levels::ZQ::CircleJump

#include "Levels/Carousel/CarouselSceneData.h"

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::Carousel {

using nlohmann::json;

namespace {

void Error(const std::string& message) { Utils::VornLogger::LogError("Carousel data: " + message); }

std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }

bool IsNumbers(const json& value, std::size_t size) {
  if (!value.is_array() || value.size() != size) return false;
  for (const auto& v : value) {
    if (!v.is_number()) return false;
  }
  return true;
}

const json& Section(const json& root, const char* key) {
  static const json empty = json::object();
  if (root.contains(key) && root[key].is_object()) return root[key];
  Error("section " + Quoted(key) + " is missing");
  return empty;
}

void ReadFloat(const json& object, const char* key, float min, float max, float& out) {
  if (!object.contains(key) || !object[key].is_number()) return Error(Quoted(key) + " is not a number");
  const float f = object[key].get<float>();
  if (!(f >= min && f <= max)) {
    return Error(Quoted(key) + " = " + std::to_string(f) + " is outside " + std::to_string(min) + ".." +
                 std::to_string(max));
  }
  out = f;
}

bool ToVec3(const json& value, glm::vec3& out) {
  if (!IsNumbers(value, 3)) return false;
  out = glm::vec3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
  return true;
}

void ReadVec3(const json& object, const char* key, glm::vec3& out) {
  if (!object.contains(key) || !ToVec3(object[key], out)) Error(Quoted(key) + " is not three numbers");
}

void ReadColor(const json& object, const char* key, glm::vec4& out) {
  if (object.contains(key) && IsNumbers(object[key], 4)) {
    const json& v = object[key];
    const glm::vec4 c(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>());
    if (glm::all(glm::greaterThanEqual(c, glm::vec4(0.0f))) && glm::all(glm::lessThanEqual(c, glm::vec4(1.0f)))) {
      out = c;
      return;
    }
  }
  Error(Quoted(key) + " is not a colour [r, g, b, a] in 0..1");
}

void ReadPose(const json& object, const char* key, Utils::PositionRotationValues& out) {
  if (!object.contains(key) || !object[key].is_object()) return Error("pose " + Quoted(key) + " is missing");
  Utils::PositionRotationValues pose = out;
  if (!object[key].contains("position") || !ToVec3(object[key]["position"], pose.Position) ||
      !object[key].contains("rotation") || !ToVec3(object[key]["rotation"], pose.Rotation)) {
    return Error("pose " + Quoted(key) + " needs \"position\" and \"rotation\" of three numbers");
  }
  out = pose;
}

// A list of points of three numbers each, at least `min` and at most `max` of them.
void ReadPoints(const json& object, const char* key, std::size_t min, std::size_t max, std::vector<glm::vec3>& out) {
  if (!object.contains(key) || !object[key].is_array()) return Error(Quoted(key) + " is not a list of points");
  const json& list = object[key];
  if (list.size() < min || list.size() > max) {
    return Error(Quoted(key) + " holds " + std::to_string(list.size()) + " points instead of " + std::to_string(min) +
                 ".." + std::to_string(max));
  }
  std::vector<glm::vec3> points(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!ToVec3(list[i], points[i])) return Error(Quoted(key) + " entry " + std::to_string(i) + " is not three numbers");
  }
  out = points;
}

}  // namespace

CarouselSceneData CarouselSceneData::Load() {
  const auto text = Platform::Resources::LoadText(kResource);
  if (!text) {
    Error(std::string("the file ") + kResource + " could not be read");
    return {};
  }
  return Parse(*text);
}

CarouselSceneData CarouselSceneData::Parse(const std::string& text) {
  CarouselSceneData data;
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Error("the file is not a JSON object");
    return data;
  }
  ReadFloat(root, "countdownDuration", 1.0f, 599.0f, data.countdownDuration);
  ReadFloat(root, "carouselRadius", 2.0f, 100.0f, data.carouselRadius);
  ReadFloat(root, "edgeRadius", 2.0f, 100.0f, data.edgeRadius);

  const json& player = Section(root, "player");
  ReadVec3(player, "start", data.playerStart);
  ReadFloat(player, "movementMult", 0.1f, 50.0f, data.playerSpeed);
  ReadFloat(player, "rotationMult", 0.1f, 100.0f, data.playerTurnRate);
  ReadFloat(player, "sensorRadius", 0.05f, 5.0f, data.playerSensorRadius);
  ReadPoints(player, "slots", 1, kMaxPeople, data.playerSlots);
  ReadFloat(player, "joystickRadius", 10.0f, 1000.0f, data.joystickRadius);

  const json& people = Section(root, "people");
  // Four leaders and at least one person of the player's colour, or the play cannot be won.
  ReadPoints(people, "positions", kLeaders + 1, kMaxPeople, data.people);
  ReadFloat(people, "leaderSpeed", 0.1f, 50.0f, data.leaderSpeed);
  ReadFloat(people, "sensorRadius", 0.05f, 5.0f, data.personSensorRadius);
  ReadPoints(people, "leaderSlots", 1, kMaxPeople, data.leaderSlots);

  const json& exits = Section(root, "exits");
  // One car more than there are leaders, so the leaders can never take every car.
  ReadPoints(exits, "points", kLeaders + 1, 32, data.exits);
  ReadVec3(exits, "carSize", data.carSize);

  const json& camera = Section(root, "camera");
  ReadVec3(camera, "playOffset", data.cameraPlayOffset);
  ReadFloat(camera, "followSpeed", 0.0f, 100.0f, data.camFollowSpeed);
  ReadFloat(camera, "rotationSpeed", 0.0f, 100.0f, data.camRotationSpeed);
  ReadPose(camera, "start", data.cameraStart);
  ReadPose(camera, "animateTo", data.cameraAnimateTo);
  ReadPose(camera, "onSuccess", data.cameraOnSuccess);
  ReadPose(camera, "onFail", data.cameraOnFail);

  if (!root.contains("textures") || !root["textures"].is_array() || root["textures"].size() != 5) {
    Error("\"textures\" is not a list of exactly five shirt texture names");
  } else {
    std::vector<std::string> names;
    for (const auto& name : root["textures"]) {
      if (name.is_string() && !name.get<std::string>().empty()) names.push_back(name.get<std::string>());
    }
    if (names.size() == 5) {
      data.textures = names;
    } else {
      Error("\"textures\" holds an entry that is not a texture name");
    }
  }

  const json& colors = Section(root, "colors");
  ReadColor(colors, "counterRed", data.counterRed);
  ReadColor(colors, "counterGreen", data.counterGreen);
  ReadColor(colors, "clockDefault", data.clockDefault);
  ReadColor(colors, "clockWarning", data.clockWarning);
  return data;
}

}  // namespace Vorn::Game::Levels::Carousel

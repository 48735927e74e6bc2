#include "Levels/Ponpon/PonponData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::Ponpon {
namespace {

using Json = nlohmann::json;
using MovementType = Component::Drag::DragMovement::MovementType;

[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument(what); }

const Json& Field(const Json& node, const char* key, const std::string& where) {
  if (!node.is_object() || !node.contains(key)) Fail(where + key + " is missing");
  return node.at(key);
}

float Number(const Json& node, const std::string& what) {
  if (!node.is_number()) Fail(what + " must be a number");
  return node.get<float>();
}

float Positive(const Json& node, const std::string& what) {
  const float value = Number(node, what);
  if (!(value > 0.0f)) Fail(what + " must be above 0");
  return value;
}

template <int N>
glm::vec<N, float> Vector(const Json& node, const std::string& what) {
  if (!node.is_array() || node.size() != N) Fail(what + " must hold " + std::to_string(N) + " numbers");
  glm::vec<N, float> value(0.0f);
  for (int i = 0; i < N; ++i) value[i] = Number(node[static_cast<size_t>(i)], what);
  return value;
}

glm::vec3 Size(const Json& node, const std::string& what) {
  const glm::vec3 size = Vector<3>(node, what);
  if (!(size.x > 0 && size.y > 0 && size.z > 0)) Fail(what + " must be above 0 on every axis");
  return size;
}

std::array<float, 2> Range(const Json& node, const std::string& what) {
  const glm::vec2 pair = Vector<2>(node, what);
  if (!(pair.x <= pair.y)) Fail(what + " must run from a lower to a higher end");
  return {pair.x, pair.y};
}

Platform::Color Colour(const Json& node, const std::string& what) { return Platform::Color(Vector<4>(node, what)); }

MovementType ParseMovementType(const Json& node) {
  static const char* const names[] = {"XY", "XZ", "YZ", "YX", "ZX", "ZY"};
  if (node.is_string()) {
    for (int i = 0; i < 6; ++i) {
      if (node.get<std::string>() == names[i]) return static_cast<MovementType>(i);
    }
  }
  Fail("player.movementType must be one of XY, XZ, YZ, YX, ZX, ZY");
}

}  // namespace

std::optional<PonponData> PonponData::Parse(const std::string& text) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Utils::VornLogger::LogError("PonponBounce.json is not a JSON object.");
    return std::nullopt;
  }
  try {
    PonponData data;
    const Json& camera = Field(json, "camera", "");
    data.cameraPosition = Vector<3>(Field(camera, "position", "camera."), "camera.position");
    data.fieldOfView = Positive(Field(camera, "fieldOfView", "camera."), "camera.fieldOfView");

    const Json& ground = Field(json, "ground", "");
    data.groundPosition = Vector<3>(Field(ground, "position", "ground."), "ground.position");
    data.groundSize = Size(Field(ground, "size", "ground."), "ground.size");
    data.groundColor = Colour(Field(ground, "color", "ground."), "ground.color");

    const Json& ball = Field(json, "ball", "");
    data.ballStartPos = Vector<3>(Field(ball, "startPos", "ball."), "ball.startPos");
    data.ballRadius = Positive(Field(ball, "radius", "ball."), "ball.radius");
    data.ballMass = Positive(Field(ball, "mass", "ball."), "ball.mass");
    data.ballDrag = Number(Field(ball, "drag", "ball."), "ball.drag");
    if (data.ballDrag < 0.0f) Fail("ball.drag must not be below 0");
    const Json& gravity = Field(ball, "useGravity", "ball.");
    if (!gravity.is_boolean()) Fail("ball.useGravity must be true or false");
    data.ballUseGravity = gravity.get<bool>();
    data.reverseGravityForce = Number(Field(ball, "reverseGravityForce", "ball."), "ball.reverseGravityForce");
    data.jumpForce = Number(Field(ball, "jumpForce", "ball."), "ball.jumpForce");
    data.maxVelocityY = Positive(Field(ball, "maxVelocityY", "ball."), "ball.maxVelocityY");
    data.gravityDirection = Vector<3>(Field(ball, "gravityDirection", "ball."), "ball.gravityDirection");
    data.ballColor = Colour(Field(ball, "color", "ball."), "ball.color");
    if (data.ballStartPos.y - data.ballRadius <= data.groundPosition.y + data.groundSize.y * 0.5f) {
      Fail("ball.startPos must be above the ground");
    }

    const Json& player = Field(json, "player", "");
    data.playerPosition = Vector<3>(Field(player, "position", "player."), "player.position");
    data.legStart = Vector<3>(Field(player, "legStart", "player."), "player.legStart");
    data.legSize = Size(Field(player, "legSize", "player."), "player.legSize");
    data.kickTriggerSize = Size(Field(player, "kickTriggerSize", "player."), "player.kickTriggerSize");
    data.kickTriggerCenter = Vector<3>(Field(player, "kickTriggerCenter", "player."), "player.kickTriggerCenter");
    data.xRange = Range(Field(player, "xRange", "player."), "player.xRange");
    data.yRange = Range(Field(player, "yRange", "player."), "player.yRange");
    data.interpolationDivider =
        Positive(Field(player, "interpolationDivider", "player."), "player.interpolationDivider");
    data.interpolationSpeed = Positive(Field(player, "interpolationSpeed", "player."), "player.interpolationSpeed");
    data.movementType = ParseMovementType(Field(player, "movementType", "player."));

    const Json& animation = Field(json, "animation", "");
    data.kickLength = Positive(Field(animation, "kickLength", "animation."), "animation.kickLength");
    data.danceLength = Positive(Field(animation, "danceLength", "animation."), "animation.danceLength");
    data.faceLength = Positive(Field(animation, "faceLength", "animation."), "animation.faceLength");

    const Json& particles = Field(json, "particles", "");
    data.bounceParticleDuration =
        Positive(Field(particles, "bounceDuration", "particles."), "particles.bounceDuration");
    data.successParticleDuration =
        Positive(Field(particles, "successDuration", "particles."), "particles.successDuration");

    const Json& duration = Field(Field(json, "countdown", ""), "maxDuration", "countdown.");
    if (!duration.is_number_integer() || duration.get<int>() <= 0) Fail("countdown.maxDuration must be a whole number above 0");
    data.maxDuration = duration.get<int>();

    const Json& hint = Field(Field(json, "ui", ""), "hintText", "ui.");
    if (!hint.is_string()) Fail("ui.hintText must be a text");
    data.hintText = hint.get<std::string>();
    return data;
  } catch (const std::exception& e) {
    Utils::VornLogger::LogError(std::string("PonponBounce.json: ") + e.what());
    return std::nullopt;
  }
}

std::optional<PonponData> PonponData::Load() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kResource);
  if (!text) {
    Utils::VornLogger::LogError(std::string("The ponpon data file ") + kResource + " is missing.");
    return std::nullopt;
  }
  return Parse(*text);
}

}  // namespace Vorn::Game::Levels::Ponpon

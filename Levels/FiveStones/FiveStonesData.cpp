#include "Levels/FiveStones/FiveStonesData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::FStone {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument(what); }

float Number(const Json& node, const std::string& what) {
  if (!node.is_number()) Fail(what + " must be a number");
  return node.get<float>();
}

int Whole(const Json& node, const std::string& what) {
  if (!node.is_number_integer()) Fail(what + " must be a whole number");
  return node.get<int>();
}

template <int N>
glm::vec<N, float> Vector(const Json& node, const std::string& what) {
  if (!node.is_array() || node.size() != N) Fail(what + " must hold " + std::to_string(N) + " numbers");
  glm::vec<N, float> value(0.0f);
  for (int i = 0; i < N; ++i) value[i] = Number(node[static_cast<size_t>(i)], what);
  return value;
}

FiveStonesData::View ReadView(const Json& node, const std::string& what) {
  FiveStonesData::View view;
  view.position = Vector<3>(node.at("position"), what + ".position");
  view.lookAt = Vector<3>(node.at("lookAt"), what + ".lookAt");
  view.priority = Whole(node.at("priority"), what + ".priority");
  return view;
}

}  // namespace

Platform::Tweening::EaseFunction FiveStonesData::ReleaseEase() const {
  if (releaseEase.size() < 2) return {};
  return [keys = releaseEase](float t) {
    if (t <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
      if (t <= keys[i].x) {
        const float span = keys[i].x - keys[i - 1].x;
        const float f = span > 0 ? (t - keys[i - 1].x) / span : 1.0f;
        return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * f;
      }
    }
    return keys.back().y;
  };
}

std::optional<FiveStonesData> FiveStonesData::Parse(const std::string& text) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Utils::VornLogger::LogError("FiveStones.json is not a JSON object.");
    return std::nullopt;
  }
  try {
    FiveStonesData data;
    const Json& camera = json.at("camera");
    data.fieldOfView = Number(camera.at("fieldOfView"), "camera.fieldOfView");
    data.blendTime = Number(camera.at("blendTime"), "camera.blendTime");
    if (data.blendTime < 0) Fail("camera.blendTime must not be negative");
    data.startView = ReadView(camera.at("start"), "camera.start");
    data.gameView = ReadView(camera.at("game"), "camera.game");
    data.catchView = ReadView(camera.at("catch"), "camera.catch");
    data.lightRotation = Vector<3>(json.at("lightRotation"), "lightRotation");

    const Json& floor = json.at("floor");
    data.floorLayer = Whole(floor.at("layer"), "floor.layer");
    if (data.floorLayer < 0 || data.floorLayer > 31) Fail("floor.layer must be from 0 to 31");
    data.floorCenter = Vector<3>(floor.at("center"), "floor.center");
    data.floorSize = Vector<3>(floor.at("size"), "floor.size");

    const Json& marbles = json.at("marbles");
    data.marbleCount = Whole(marbles.at("count"), "marbles.count");
    // One marble is thrown, the others are picked up one a throw: a play needs two at least.
    if (data.marbleCount < 2) Fail("marbles.count must be at least 2");
    data.marbleRadius = Number(marbles.at("radius"), "marbles.radius");
    if (data.marbleRadius <= 0) Fail("marbles.radius must be above 0");
    const Json& spots = marbles.at("spots");
    if (!spots.is_array()) Fail("marbles.spots must be a list");
    for (const Json& spot : spots) data.spots.push_back(Vector<3>(spot, "marbles.spots[]"));
    if (static_cast<int>(data.spots.size()) < data.marbleCount) {
      Fail("marbles.spots must hold at least marbles.count spots");
    }
    data.ySpeed = Number(marbles.at("ySpeed"), "marbles.ySpeed");
    if (data.ySpeed >= 0) Fail("marbles.ySpeed must be below 0 (the marble falls)");
    data.shadowOffset = Number(marbles.at("shadowOffset"), "marbles.shadowOffset");

    data.startPosition = Vector<3>(json.at("startPosition"), "startPosition");
    data.aimPosition = Vector<3>(json.at("aimPosition"), "aimPosition");
    data.xBorders = Vector<2>(json.at("xBorders"), "xBorders");
    if (data.xBorders.x >= data.xBorders.y) Fail("xBorders must run from a lower to a higher x");

    const Json& hand = json.at("hand");
    data.handRadius = Number(hand.at("radius"), "hand.radius");
    if (data.handRadius <= 0) Fail("hand.radius must be above 0");
    data.handSpeed = Number(hand.at("speed"), "hand.speed");
    data.throwClipLength = Number(hand.at("throwClipLength"), "hand.throwClipLength");
    if (data.throwClipLength <= 0) Fail("hand.throwClipLength must be above 0");
    data.throwEventAt = Number(hand.at("throwEventAt"), "hand.throwEventAt");
    if (data.throwEventAt <= 0 || data.throwEventAt > 1) Fail("hand.throwEventAt must be in (0, 1]");

    const Json& ease = json.at("releaseEase");
    if (!ease.is_array() || ease.size() < 2) Fail("releaseEase must hold at least two keys");
    for (const Json& key : ease) {
      const glm::vec2 k = Vector<2>(key, "releaseEase[]");
      if (!data.releaseEase.empty() && k.x <= data.releaseEase.back().x) Fail("releaseEase key times must rise");
      data.releaseEase.push_back(k);
    }
    if (data.releaseEase.front().x != 0 || data.releaseEase.back().x != 1) {
      Fail("releaseEase must run from time 0 to time 1");
    }

    data.timerCount = Whole(json.at("timerCount"), "timerCount");
    if (data.timerCount <= 0) Fail("timerCount must be above 0");

    const Json& ui = json.at("ui");
    data.joystickRange = Number(ui.at("joystickRange"), "ui.joystickRange");
    if (data.joystickRange <= 0) Fail("ui.joystickRange must be above 0");
    data.moveThreshold = Number(ui.at("moveThreshold"), "ui.moveThreshold");
    data.startButton = Vector<4>(ui.at("startButton"), "ui.startButton");
    data.tutorialButton = Vector<4>(ui.at("tutorialButton"), "ui.tutorialButton");
    return data;
  } catch (const std::exception& e) {
    Utils::VornLogger::LogError(std::string("FiveStones.json: ") + e.what());
    return std::nullopt;
  }
}

std::optional<FiveStonesData> FiveStonesData::Load() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kResource);
  if (!text) {
    Utils::VornLogger::LogError(std::string("The five-stones data file ") + kResource + " is missing.");
    return std::nullopt;
  }
  return Parse(*text);
}

}  // namespace Vorn::Game::Levels::FStone

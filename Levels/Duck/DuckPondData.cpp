#include "Levels/Duck/DuckPondData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::Duck {
namespace {

using Json = nlohmann::json;
using MovementType = Component::Drag::DragMovement::MovementType;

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

template <class T>
std::array<T, 2> Range(const Json& node, const std::string& what) {
  const glm::vec2 pair = Vector<2>(node, what);
  return {static_cast<T>(pair.x), static_cast<T>(pair.y)};
}

MovementType ParseMovementType(const Json& node) {
  static const char* const names[] = {"XY", "XZ", "YZ", "YX", "ZX", "ZY"};
  if (node.is_string()) {
    for (int i = 0; i < 6; ++i) {
      if (node.get<std::string>() == names[i]) return static_cast<MovementType>(i);
    }
  }
  Fail("aim.movementType must be one of XY, XZ, YZ, YX, ZX, ZY");
}

}  // namespace

std::optional<DuckPondData> DuckPondData::Parse(const std::string& text) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Utils::VornLogger::LogError("DuckPond.json is not a JSON object.");
    return std::nullopt;
  }
  try {
    DuckPondData data;
    const Json& camera = json.at("camera");
    data.cameraPosition = Vector<3>(camera.at("position"), "camera.position");
    data.fieldOfView = Number(camera.at("fieldOfView"), "camera.fieldOfView");
    data.stallPosition = Vector<3>(json.at("stall").at("position"), "stall.position");
    data.clownColliderSize = Vector<3>(json.at("clownColliderSize"), "clownColliderSize");

    const Json& clowns = json.at("clowns");
    if (!clowns.is_array()) Fail("clowns must be a list");
    for (const Json& entry : clowns) {
      Clown clown;
      clown.name = entry.value("name", "Clown" + std::to_string(data.clowns.size()));
      clown.start = Vector<3>(entry.at("start"), "clowns[].start");
      clown.end = Vector<3>(entry.at("end"), "clowns[].end");
      data.clowns.push_back(clown);
    }
    // Two chains of targets run at once, each needing a clown of its own.
    if (data.clowns.size() < 2) Fail("clowns must hold at least two clowns");

    const Json& cannon = json.at("cannon");
    data.cannonPosition = Vector<3>(cannon.at("position"), "cannon.position");
    data.muzzleLength = Number(cannon.at("muzzleLength"), "cannon.muzzleLength");
    data.cannonXRange = Range<int>(cannon.at("xRange"), "cannon.xRange");
    data.cannonYRange = Range<int>(cannon.at("yRange"), "cannon.yRange");

    const Json& aim = json.at("aim");
    data.aimStart = Vector<2>(aim.at("start"), "aim.start");
    data.aimXRange = Range<float>(aim.at("xRange"), "aim.xRange");
    data.aimYRange = Range<float>(aim.at("yRange"), "aim.yRange");
    if (data.aimXRange[0] >= data.aimXRange[1] || data.aimYRange[0] >= data.aimYRange[1]) {
      Fail("aim.xRange and aim.yRange must each run from a lower to a higher end");
    }
    data.interpolationDivider = Number(aim.at("interpolationDivider"), "aim.interpolationDivider");
    if (data.interpolationDivider == 0.0f) Fail("aim.interpolationDivider must not be 0");
    data.interpolationSpeed = Number(aim.at("interpolationSpeed"), "aim.interpolationSpeed");
    data.movementType = ParseMovementType(aim.at("movementType"));

    const Json& ball = json.at("ball");
    data.ballRadius = Number(ball.at("radius"), "ball.radius");
    const Json& offsets = ball.at("variantOffsets");
    if (!offsets.is_array()) Fail("ball.variantOffsets must be a list");
    for (const Json& offset : offsets) data.variantOffsets.push_back(Vector<2>(offset, "ball.variantOffsets[]"));
    if (data.variantOffsets.size() < 4) Fail("ball.variantOffsets must hold at least four offsets");

    data.maxDuration = static_cast<int>(Number(json.at("countdown").at("maxDuration"), "countdown.maxDuration"));
    if (data.maxDuration <= 0) Fail("countdown.maxDuration must be above 0");
    data.maxClownCount = static_cast<int>(Number(json.at("maxClownCount"), "maxClownCount"));
    if (data.maxClownCount <= 0) Fail("maxClownCount must be above 0");
    return data;
  } catch (const std::exception& e) {
    Utils::VornLogger::LogError(std::string("DuckPond.json: ") + e.what());
    return std::nullopt;
  }
}

std::optional<DuckPondData> DuckPondData::Load() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kResource);
  if (!text) {
    Utils::VornLogger::LogError(std::string("The duck pond data file ") + kResource + " is missing.");
    return std::nullopt;
  }
  return Parse(*text);
}

}  // namespace Vorn::Game::Levels::Duck

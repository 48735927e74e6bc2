/*
 * Turns the level's data file into a struct and refuses values the level could not be played with.
 * Parsing a given text and loading the file both use the same Read, so they face the same checks.
 * Checks that compare fields come after the fields they need.
 */
#include "Levels/FlippingEnvelope/FlippingEnvelopeSceneData.h"

#include <algorithm>

#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::FlippingEnvelope {
namespace {

using Common::DataField;

// An (upper, lower) pair.
glm::vec2 UpperLower(const DataField& field) {
  const glm::vec2 v = field.Vector<2>();
  // Equal bounds pass and give a range of a single value.
  if (v.x < v.y) field.Fail("must give the upper bound first");
  return v;
}

FlippingEnvelopeSceneData Read(const DataField& root) {
  FlippingEnvelopeSceneData data;
  data.cameraPosition = root["cameraPosition"].Vector<3>();
  data.cameraEuler = root["cameraEuler"].Vector<3>();
  data.camPos = root["camPos"].Vector<3>();
  data.camRot = root["camRot"].Vector<3>();
  data.aimPosition = root["aimPosition"].Vector<3>();
  data.maxMinX = UpperLower(root["maxMinX"]);
  data.maxMinZ = UpperLower(root["maxMinZ"]);
  data.speed = root["speed"].Float(0.01f, 60.0f);
  data.targetMaxMinX = UpperLower(root["targetMaxMinX"]);
  data.targetMaxMinZ = UpperLower(root["targetMaxMinZ"]);
  // The sweeps must be able to reach the box, or no throw could win.
  const float xFrom = std::min(data.aimPosition.x, data.maxMinX.x), xTo = std::max(data.aimPosition.x, data.maxMinX.x);
  // An overlap is enough; the box need not lie wholly within the sweep. With the marker at -3 and
  // maxMinX.x at 3, a box of (5, 2) passes, while (6, 4) fails because its lower bound is beyond
  // 3.
  if (data.targetMaxMinX.x < xFrom || data.targetMaxMinX.y > xTo) root["targetMaxMinX"].Fail("is out of the x sweep");
  if (data.targetMaxMinZ.x < data.maxMinZ.y || data.targetMaxMinZ.y > data.maxMinZ.x) {
    root["targetMaxMinZ"].Fail("is out of the z sweep");
  }
  // Each sweep starts where the marker stands: inside the box a hasty tap would always hit.
  const auto inside = [](float v, glm::vec2 upperLower) { return upperLower.y <= v && v <= upperLower.x; };
  // The bounds count as inside, so a marker right on an edge is refused. Each axis is tested
  // alone: being outside on x does not excuse being inside on z.
  if (inside(data.aimPosition.x, data.targetMaxMinX)) root["aimPosition"].Fail("must start outside the box on x");
  if (inside(data.aimPosition.z, data.targetMaxMinZ)) root["aimPosition"].Fail("must start outside the box on z");
  data.envelopePosition = root["envelopePosition"].Vector<3>();
  data.handPosition = root["handPosition"].Vector<3>();
  data.throwSeconds = root["throwSeconds"].Float(0.01f, 60.0f);
  data.throwAt = root["throwAt"].Float(0.0f, 1.0f);
  data.hitAt = root["hitAt"].Float(0.0f, 1.0f);
  data.heartsY = root["heartsY"].Float();
  data.heartSpacing = root["heartSpacing"].Float(0.001f, 10000.0f);
  data.heartSize = root["heartSize"].Vector<2>(0.001f);
  data.timerY = root["timerY"].Float();
  data.tapText = root["tapText"].Text(true);
  return data;
}

}  // namespace

std::optional<FlippingEnvelopeSceneData> ParseFlippingEnvelopeSceneData(const std::string& text, std::string& error) {
  return Common::ParseLevelData<FlippingEnvelopeSceneData>(kFlippingEnvelopeDataPath, text, Read, error);
}

std::optional<FlippingEnvelopeSceneData> LoadFlippingEnvelopeSceneData() {
  return Common::LoadLevelData<FlippingEnvelopeSceneData>(kFlippingEnvelopeDataPath, Read);
}

}  // namespace Vorn::Game::Levels::FlippingEnvelope

/*
 * Turns the level's JSON into a DuckPondData, checking bounds as the values are read. Parse takes
 * text and Load the resource, but both hand the same Read to the shared loader, so the same checks
 * apply to either.
 */
#include "Levels/Duck/DuckPondData.h"

#include "Runtime/Game/Levels/Common/LevelDataFile.h"
#include "Runtime/Game/Levels/Common/MovementTypeField.h"

namespace Vorn::Game::Levels::Duck {
namespace {

using Common::DataField;

// Two numbers, from the first end to the second.
std::array<float, 2> Pair(const DataField& field, float min, float max) {
  const glm::vec2 pair = field.Vector<2>(min, max);
  return {pair.x, pair.y};
}

std::array<int, 2> WholePair(const DataField& field, int min, int max) {
  // Asking for exactly two entries is what makes the fixed indices 0 and 1 valid.
  const std::vector<DataField> items = field.List(2, 2);
  return {items[0].Int(min, max), items[1].Int(min, max)};
}

DuckPondData Read(const DataField& root) {
  DuckPondData data;
  data.cameraPosition = root["camera"]["position"].Vector<3>();
  // A view of 0 (or a half turn) shows nothing to aim at.
  data.fieldOfView = root["camera"]["fieldOfView"].Float(1.0f, 179.0f);
  data.stallPosition = root["stall"]["position"].Vector<3>();
  data.clownColliderSize = root["clownColliderSize"].Vector<3>(0.01f);

  // Two chains of targets run at once, each needing a clown of its own.
  for (const DataField& entry : root["clowns"].List(2, 64)) {
    DuckPondData::Clown clown;
    // The default name uses the entry's place in the list, since the clown is not yet added: an
    // unnamed third entry becomes Clown2 even if the first two have names.
    clown.name = entry.Has("name") ? entry["name"].Text() : "Clown" + std::to_string(data.clowns.size());
    clown.start = entry["start"].Vector<3>();
    clown.end = entry["end"].Vector<3>();
    data.clowns.push_back(clown);
  }

  const DataField cannon = root["cannon"];
  data.cannonPosition = cannon["position"].Vector<3>();
  data.muzzleLength = cannon["muzzleLength"].Float(0.01f, 100.0f);
  // Unlike the aim ranges, these may run from a higher to a lower end, such as 20 to -20.
  data.cannonXRange = WholePair(cannon["xRange"], -180, 180);
  data.cannonYRange = WholePair(cannon["yRange"], -180, 180);

  const DataField aim = root["aim"];
  data.aimStart = aim["start"].Vector<2>();
  data.aimXRange = Pair(aim["xRange"], -100000.0f, 100000.0f);
  data.aimYRange = Pair(aim["yRange"], -100000.0f, 100000.0f);
  // Equal ends are refused as well, so an accepted range has a width above zero.
  if (data.aimXRange[0] >= data.aimXRange[1]) aim["xRange"].Fail("must run from a lower to a higher end");
  if (data.aimYRange[0] >= data.aimYRange[1]) aim["yRange"].Fail("must run from a lower to a higher end");
  data.interpolationDivider = aim["interpolationDivider"].Float(0.001f, 100000.0f);
  data.interpolationSpeed = aim["interpolationSpeed"].Float(0.0f, 1000.0f);
  data.movementType = Common::ReadMovementType(aim["movementType"]);

  const DataField ball = root["ball"];
  data.ballRadius = ball["radius"].Float(0.01f, 10.0f);
  for (const DataField& offset : ball["variantOffsets"].List(4, 64)) data.variantOffsets.push_back(offset.Vector<2>());

  data.maxDuration = root["countdown"]["maxDuration"].Int(1, 3600);
  // At least 1, because the view divides the hit count by this number to fill its bar.
  data.maxClownCount = root["maxClownCount"].Int(1, 1000);
  return data;
}

}  // namespace

std::optional<DuckPondData> DuckPondData::Parse(const std::string& text) {
  return Common::ParseLevelData<DuckPondData>(kResource, text, Read);
}

std::optional<DuckPondData> DuckPondData::Load() { return Common::LoadLevelData<DuckPondData>(kResource, Read); }

}  // namespace Vorn::Game::Levels::Duck

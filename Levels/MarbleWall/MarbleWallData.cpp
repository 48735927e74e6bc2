/*
 * Turns the level's JSON into checked scene values; Parse and Load pass the same Read to the
 * shared helpers, so text and resource meet the same checks.
 */
#include "Levels/MarbleWall/MarbleWallData.h"

#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::MarbleWall {
namespace {

using Common::DataField;

MarbleWallData::Box ReadBox(const DataField& node) {
  return {node["center"].Vector<3>(), node["size"].Vector<3>(0.001f)};
}

MarbleWallData Read(const DataField& root) {
  MarbleWallData data;
  data.maxZ = root["maxZ"].Float(0.001f, 1000.0f);
  data.ground = ReadBox(root["ground"]);
  data.wall = ReadBox(root["wall"]);
  // Needs maxZ read first, as it is the upper bound.
  data.enemyLineZ = root["enemyLineZ"].Float(0.0f, data.maxZ);
  // Both ends are excluded: with maxZ 21.93, a line at 0 or 21.93 fails.
  if (data.enemyLineZ <= 0 || data.enemyLineZ >= data.maxZ) root["enemyLineZ"].Fail("must lie between 0 and maxZ");
  data.enemyHand = root["enemyHand"].Vector<3>();
  return data;
}

}  // namespace

std::optional<MarbleWallData> MarbleWallData::Parse(const std::string& text) {
  return Common::ParseLevelData<MarbleWallData>(kResource, text, Read);
}

std::optional<MarbleWallData> MarbleWallData::Load() { return Common::LoadLevelData<MarbleWallData>(kResource, Read); }

}  // namespace Vorn::Game::Levels::MarbleWall

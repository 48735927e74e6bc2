/*
 * Turns the level's JSON into a RockBowlingData, passing limits along for sizes, radius, mass and
 * power. Parse and Load differ only in where the text comes from: both hand Read to the shared
 * level-data helpers.
 */
#include "Levels/RockBowling/RockBowlingData.h"

#include "Levels/RockBowling/RockBowlingGameManager.h"
#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::RockBowling {
namespace {

using Common::DataField;

RockBowlingData::Box ReadBox(const DataField& node) {
  return {node["center"].Vector<3>(), node["size"].Vector<3>(0.001f)};
}

RockBowlingData Read(const DataField& root) {
  RockBowlingData data;
  data.cameraPosition = root["camera"]["position"].Vector<3>();
  data.cameraEuler = root["camera"]["euler"].Vector<3>();
  data.ground = ReadBox(root["ground"]);
  data.rockStart = root["rock"]["start"].Vector<3>();
  data.rockRadius = root["rock"]["radius"].Float(0.001f, 10.0f);
  const DataField target = root["target"];
  data.targetSize = target["size"].Vector<3>(0.001f);
  data.targetMass = target["mass"].Float(0.001f, 10000.0f);
  constexpr auto kTargets = static_cast<std::size_t>(RockBowlingGameManager::kTargets);
  // The list length is pinned to kTargets at both ends, because the game manager calls a win only
  // at exactly that score.
  for (const DataField& p : target["positions"].List(kTargets, kTargets)) data.targets.push_back(p.Vector<3>());
  for (const DataField& g : root["gutters"].List(0, 64)) data.gutters.push_back(ReadBox(g));
  // This value becomes the upper bound of the throw's std::clamp, whose lower bound is 3; clamp
  // needs them in that order.
  data.throwMax = root["throwMax"].Float(3.0f, 1000.0f);  // at least the lowest power
  return data;
}

}  // namespace

std::optional<RockBowlingData> RockBowlingData::Parse(const std::string& text) {
  return Common::ParseLevelData<RockBowlingData>(kResource, text, Read);
}

std::optional<RockBowlingData> RockBowlingData::Load() {
  return Common::LoadLevelData<RockBowlingData>(kResource, Read);
}

}  // namespace Vorn::Game::Levels::RockBowling

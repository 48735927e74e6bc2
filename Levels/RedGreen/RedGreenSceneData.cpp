/*
 * Turns the level's data file into a RedGreenSceneData, checking ranges and ids on the way. Read
 * does the work through DataField; parsing from a given text and loading from the resources both
 * pass through it, so the same checks apply to each.
 */
#include "Levels/RedGreen/RedGreenSceneData.h"

#include <algorithm>

#include "Levels/RedGreen/RedGreenAIManager.h"
#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::RedGreenLight {
namespace {

using Common::DataField;

RunnerData Runner(const DataField& value, bool withId) {
  RunnerData runner;
  // The player's entry needs no "id" field: it gets 0, the id that marks the player elsewhere.
  runner.id = withId ? value["id"].Int() : 0;  // checked with the others below
  runner.position = value["position"].Vector<3>();
  // The lower bound rules out zero and negative speeds, with which a runner could never reach the
  // line.
  runner.moveSpeed = value["moveSpeed"].Float(0.001f, 1000.0f);
  runner.accelerationSpeed = value["accelerationSpeed"].Float(0.001f, 1000.0f);
  return runner;
}

RedGreenSceneData Read(const DataField& root) {
  RedGreenSceneData data;
  data.cameraPosition = root["camera"]["position"].Vector<3>();
  data.cameraEuler = root["camera"]["euler"].Vector<3>();

  const DataField ground = root["ground"];
  data.groundPosition = ground["position"].Vector<3>();
  data.groundScale = ground["scale"].Vector<3>();
  data.groundColor = ground["color"].Colour();
  data.finishColor = ground["finishColor"].Colour();

  const DataField doll = root["doll"];
  data.dollPosition = doll["position"].Vector<3>();
  data.laserOffset = doll["laserOffset"].Vector<3>();
  data.laserColor = doll["laserColor"].Colour();

  data.player = Runner(root["player"], false);
  data.playerColor = root["player"]["color"].Colour();

  const auto minRunners = static_cast<std::size_t>(RedGreenAIManager::kMinRunners);
  for (const DataField& ai : root["ais"].List(minRunners, 1000)) data.ais.push_back(Runner(ai, true));
  // The doll finds runners by id, so the ids must be 1..n, each once.
  std::vector<int> ids;
  for (const RunnerData& runner : data.ais) ids.push_back(runner.id);
  // Sorts a copy, since the order of `data.ais` itself decides which runners start. Ids 3, 1, 2
  // become 1, 2, 3 and pass; 1, 1, 3 fails at the second place, where 2 is expected.
  std::sort(ids.begin(), ids.end());
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] != static_cast<int>(i) + 1) {
      root["ais"].Fail("ids must be 1 to " + std::to_string(ids.size()) + ", each once");
    }
  }
  data.aiColor = root["aiColor"].Colour();

  for (const DataField& shoot : root["shootList"].List(1, 1000)) {
    Shootable entry;
    // The outer list needs at least one entry, but an entry itself may be empty.
    for (const DataField& index : shoot.List(0, 1000)) entry.indexes.push_back(index.Int(0, 1000));
    data.shootList.push_back(entry);
  }
  // Unlike the shoot list, this one may be empty.
  for (const DataField& offset : root["aiPosByPlayerBased"].List(0, 1000)) {
    data.aiPosByPlayerBased.push_back(offset.Vector<3>());
  }

  const DataField ui = root["ui"];
  data.timerPosition = ui["timerPosition"].Vector<2>();
  data.tutorialText = ui["tutorialText"].Text(true);
  data.warningText = ui["warningText"].Text(true);
  return data;
}

}  // namespace

// Works on text handed in, with the path passed along beside it, so the data can be checked
// without loading the resource.
std::optional<RedGreenSceneData> ParseRedGreenSceneData(const std::string& text, std::string& error) {
  return Common::ParseLevelData<RedGreenSceneData>(kRedGreenDataPath, text, Read, error);
}

std::optional<RedGreenSceneData> LoadRedGreenSceneData() {
  return Common::LoadLevelData<RedGreenSceneData>(kRedGreenDataPath, Read);
}

}  // namespace Vorn::Game::Levels::RedGreenLight

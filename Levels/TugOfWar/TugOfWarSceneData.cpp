/*
 * Turns the level's data text into a TugOfWarSceneData, checking ranges as it reads. Parsing a
 * given text and loading the resource share the same Read function, so both apply the same rules.
 */
#include "Levels/TugOfWar/TugOfWarSceneData.h"

#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::TugOfWar {
namespace {

using Common::DataField;

std::vector<FieldBox> Boxes(const DataField& list) {
  std::vector<FieldBox> boxes;
  for (const DataField& entry : list.List(1, 64)) {
    boxes.push_back({entry["position"].Vector<3>(), entry["size"].Vector<3>(0.001f)});
  }
  return boxes;
}

TugOfWarSceneData Read(const DataField& root) {
  TugOfWarSceneData data;
  // Exactly three views, because their place in the list gives them their meaning.
  for (const DataField& view : root["camPosList"].List(3, 3)) {
    data.camPosList.push_back({view["CamPos"].Vector<3>(), view["CamRot"].Vector<3>()});
  }

  const DataField teams = root["teams"];
  data.teamsPosition = teams["position"].Vector<3>();
  data.frontDistance = teams["frontDistance"].Float(0.001f, 1000.0f);
  data.teamMembers = teams["members"].Int(1, 10);
  data.memberSpacing = teams["memberSpacing"].Float(0.001f, 1000.0f);
  data.usColor = teams["usColor"].Colour();
  data.enemyColor = teams["enemyColor"].Colour();

  data.finishLines = Boxes(root["finishLines"]);
  data.camZones = Boxes(root["camZones"]);
  data.finishLayer = root["finishLayer"].Int(8, 31);
  data.camLayer = root["camLayer"].Int(8, 31);
  // Each layer becomes a one-bit mask in the scene; with equal numbers a team's trigger could not
  // tell a finish line from a camera zone.
  if (data.finishLayer == data.camLayer) root["camLayer"].Fail("must differ from finishLayer");
  data.guillotinePosition = root["guillotinePosition"].Vector<3>();

  const DataField bar = root["bar"];
  data.barPosition = bar["position"].Vector<2>();
  data.barSize = bar["size"].Vector<2>(0.001f);
  data.zoneWidth = bar["zoneWidth"].Float(0.001f, 100000.0f);
  data.markerWidth = bar["markerWidth"].Float(0.001f, 100000.0f);
  data.targetBarMinMaxPos = bar["targetBarMinMaxPos"].Vector<2>();
  // The range is measured from the bar's centre: a bar 600 wide allows -300 to 300. Equal ends
  // pass, a reversed pair does not. The bar's size has to be read before this check.
  const float half = data.barSize.x / 2;
  if (data.targetBarMinMaxPos.x > data.targetBarMinMaxPos.y || data.targetBarMinMaxPos.x < -half ||
      data.targetBarMinMaxPos.y > half) {
    bar["targetBarMinMaxPos"].Fail("must be an ordered range inside the bar");
  }
  data.reduceAmount = bar["reduceAmount"].Float(0.001f, 1.0f);
  data.tapText = root["tapText"].Text(true);
  return data;
}

}  // namespace

std::optional<TugOfWarSceneData> ParseTugOfWarSceneData(const std::string& text, std::string& error) {
  return Common::ParseLevelData<TugOfWarSceneData>(kTugOfWarDataPath, text, Read, error);
}

std::optional<TugOfWarSceneData> LoadTugOfWarSceneData() {
  return Common::LoadLevelData<TugOfWarSceneData>(kTugOfWarDataPath, Read);
}

}  // namespace Vorn::Game::Levels::TugOfWar

/*
 * Reads the scene's values field by field and checks them on the way. Parsing a given text and
 * loading the resource both go through the same Read, so they apply the same rules.
 */
#include "Levels/RockPaperScissors/RockPaperScissorsSceneData.h"

#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::RockPaper {
namespace {

using Common::DataField;

RockPaperScissorsSceneData Read(const DataField& root) {
  RockPaperScissorsSceneData data;
  data.cameraPosition = root["cameraPosition"].Vector<3>();
  data.cameraEuler = root["cameraEuler"].Vector<3>();
  data.handMePosition = root["handMePosition"].Vector<3>();
  data.handEnemyPosition = root["handEnemyPosition"].Vector<3>();
  // The lower bound keeps the clip from having no length.
  data.shakeSeconds = root["shakeSeconds"].Float(0.01f, 60.0f);
  data.handShakeAt = root["handShakeAt"].Float(0.0f, 1.0f);
  data.buttonsY = root["buttonsY"].Float();
  data.buttonSpacing = root["buttonSpacing"].Float(0.001f, 10000.0f);
  data.buttonSize = root["buttonSize"].Vector<2>(0.001f);
  // Spacing runs between centres, so it must be at least one button's width: a width of 320 with a
  // spacing of 300 would overlap by 20 and fails, while equal values let the buttons touch.
  if (data.buttonSpacing < data.buttonSize.x) root["buttonSpacing"].Fail("must keep the buttons apart");
  data.meHeartsY = root["meHeartsY"].Float();
  data.enemyHeartsY = root["enemyHeartsY"].Float();
  data.heartSpacing = root["heartSpacing"].Float(0.001f, 10000.0f);
  data.heartSize = root["heartSize"].Vector<2>(0.001f);
  return data;
}

}  // namespace

std::optional<RockPaperScissorsSceneData> ParseRockPaperScissorsSceneData(const std::string& text,
                                                                          std::string& error) {
  return Common::ParseLevelData<RockPaperScissorsSceneData>(kRockPaperScissorsDataPath, text, Read, error);
}

std::optional<RockPaperScissorsSceneData> LoadRockPaperScissorsSceneData() {
  return Common::LoadLevelData<RockPaperScissorsSceneData>(kRockPaperScissorsDataPath, Read);
}

}  // namespace Vorn::Game::Levels::RockPaper

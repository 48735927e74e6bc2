/*
 * Fills a GlassSceneData from a parsed data file and derives world positions from the result. Load
 * and Parse hand the same Read function to the common level loader, so values from the resource
 * and values from a text go through the same limits. TilePosition and SuccessPoint compute from
 * the stored fields at each call, so they follow any later change to those fields.
 */
#include "Levels/Glass/GlassSceneData.h"

#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::Glass {

namespace {

using Common::DataField;

Platform::Color Colour(const DataField& field) { return Platform::Color(field.Colour()); }

GlassSceneData Read(const DataField& root) {
  GlassSceneData data;
  // The clock shows two digits of seconds, and a clock of zero would end the play before it began.
  data.maxDuration = root["maxDuration"].Int(1, 99);
  for (const DataField& row : root["rows"].List(1, 64)) {
    data.rows.push_back({row["leftGlass"].Bool(), row["rightGlass"].Bool()});
  }

  const DataField bridge = root["bridge"];
  data.firstRowZ = bridge["firstRowZ"].Float(-100.0f, 100.0f);
  // The lower limit keeps the spacing positive, so a higher row index always lies further along z.
  data.rowSpacing = bridge["rowSpacing"].Float(0.5f, 20.0f);
  // The offset is mirrored for the two sides, so it has to stay above zero to keep the left and
  // right tiles apart.
  data.tileOffsetX = bridge["tileOffsetX"].Float(0.1f, 20.0f);
  data.tileY = bridge["tileY"].Float(-100.0f, 100.0f);
  data.standPoint = bridge["standPoint"].Vector<3>();
  data.successDistance = bridge["successDistance"].Float(0.5f, 50.0f);
  data.playerStart = root["playerStart"].Vector<3>();

  data.normalColor = Colour(root["tileColors"]["normal"]);
  data.glowColor = Colour(root["tileColors"]["glow"]);
  // The struct starts with three default colours; without the clear the file's colours would land
  // behind them, at indices 3 to 5.
  data.fillColors.clear();
  for (const DataField& colour : root["fillColors"].List(3, 3)) data.fillColors.push_back(Colour(colour));

  const DataField camera = root["camera"];
  data.cameraStartOffset = camera["startOffset"].Vector<3>();
  data.playerStartPosition = camera["playerStartPosition"].Vector<3>();
  data.levelCompletedPosition = camera["levelCompletedPosition"].Vector<3>();

  const DataField ui = root["ui"];
  data.timerRect = ui["timer"].ScreenRect();
  data.leftButtonRect = ui["leftButton"].ScreenRect();
  data.rightButtonRect = ui["rightButton"].ScreenRect();
  data.tutorialRect = ui["tutorial"].ScreenRect();
  data.leftText = ui["leftText"].Text(true);
  data.rightText = ui["rightText"].Text(true);
  data.tutorialText = ui["tutorialText"].Text(true);
  return data;
}

}  // namespace

std::optional<GlassSceneData> GlassSceneData::Load() { return Common::LoadLevelData<GlassSceneData>(kResource, Read); }

std::optional<GlassSceneData> GlassSceneData::Parse(const std::string& text) {
  return Common::ParseLevelData<GlassSceneData>(kResource, text, Read);
}

// With the default values, row 2 on side 1 lies at x = 1.2 and z = 3 + 2.5 * 2 = 8. Any side other
// than 0 counts as right, and the row isn't checked against the rows that exist.
glm::vec3 GlassSceneData::TilePosition(int row, int side) const {
  const float x = side == 0 ? -tileOffsetX : tileOffsetX;
  return {x, tileY, firstRowZ + rowSpacing * static_cast<float>(row)};
}

// Keeps the x and y of the player's start and goes successDistance past the last row: five rows at
// the default values give z = 3 + 2.5 * 4 + 3 = 16. Without rows it measures from firstRowZ.
glm::vec3 GlassSceneData::SuccessPoint() const {
  const int last = rows.empty() ? 0 : static_cast<int>(rows.size()) - 1;
  return {playerStart.x, playerStart.y, firstRowZ + rowSpacing * static_cast<float>(last) + successDistance};
}

}  // namespace Vorn::Game::Levels::Glass

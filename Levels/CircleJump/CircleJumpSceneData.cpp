/*
 * Reads the level's values field by field, most with an allowed range, and then checks that they
 * fit together. Parsing a given text and loading the data by its path both go through Read, so the
 * same rules apply to either. The result is optional, so a caller must test it before building
 * from it.
 */
#include "Levels/CircleJump/CircleJumpSceneData.h"

#include <algorithm>
#include <cmath>

#include "Levels/CircleJump/CircleJumpPlayer.h"
#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {
namespace {

using Common::DataField;

// The first danger pauses the game 0.1 s after it warns the player. The bar must still be clear of the
// player when that pause comes, even at the top speed, or a knock-down could end the play first and
// the pause would then hold the result screen for ever.
void CheckPauseClearance(const DataField& root, const CircleJumpSceneData& d) {
  // The rotater caps the speed in its first running frame, so a higher initial speed would never
  // be used.
  if (d.initialSpeed > d.maxSpeed) root["initialSpeed"].Fail("must not exceed maxSpeed");
  const auto degrees = [](float radians) { return radians * 180.0f / 3.14159265f; };
  // Two points on the circle an angle a apart are 2r sin(a/2) from each other, so asin turns the
  // reach of sphere plus body into an angle. With the struct's defaults, (0.9 + 0.3) / 6 is 0.2,
  // about 23.1 degrees. The cap at 1 keeps asin defined when the sphere spans the whole circle.
  const float warnReach = std::min(1.0f, (d.dangerRadius + d.characterRadius) / (2.0f * d.circleRadius));
  const float warnAngle = degrees(2.0f * std::asin(warnReach));  // the danger point warns this far off
  const float step = 360.0f / static_cast<float>(d.dangerChecksPerTurn);
  // Degrees the bar turns during the wait: by default 20 * 360 / 36 * 0.1 is 20.
  const float pauseTravel = d.maxSpeed * 360.0f / d.sweepLength * CircleJumpPlayer::kPauseDelay;
  // The bar touches once the player's centre is within half the bar's width plus the body radius
  // of its centre line; (0.5 + 0.3) / 3 gives about 15.5 degrees.
  const float touchReach = std::min(1.0f, (d.barSize.z / 2.0f + d.characterRadius) / d.circleRadius);
  const float touchAngle = degrees(std::asin(touchReach));
  // One step is taken off because the player may come within reach just after a check. The
  // defaults give 30 + 23.1 - 10 - 20 = 23.1, which is above 15.5 and passes.
  const float clearance = d.dangerAhead + warnAngle - step - pauseTravel;
  if (clearance <= touchAngle) {
    root["dangerAhead"].Fail("leaves the bar " + std::to_string(clearance) +
                             " degrees from the player when the first pause comes at maxSpeed (it must stay above " +
                             std::to_string(touchAngle) + ")");
  }
}

CircleJumpSceneData Read(const DataField& root) {
  CircleJumpSceneData d;
  d.cameraPosition = root["cameraPosition"].Vector<3>();
  d.cameraEuler = root["cameraEuler"].Vector<3>();
  d.circleRadius = root["circleRadius"].Float(0.1f, 100.0f);
  d.playerAngle = root["playerAngle"].Float(-360.0f, 360.0f);
  d.enemy1Angle = root["enemy1Angle"].Float(-360.0f, 360.0f);
  d.enemy2Angle = root["enemy2Angle"].Float(-360.0f, 360.0f);
  d.barSize = root["barSize"].Vector<3>(0.001f);
  d.barHeight = root["barHeight"].Float();
  d.sweepLength = root["sweepLength"].Float(0.1f, 3600.0f);
  d.dangerChecksPerTurn = root["dangerChecksPerTurn"].Int(1, 360);
  d.maxSpeed = root["maxSpeed"].Float(0.01f, 1000.0f);
  d.initialSpeed = root["initialSpeed"].Float(0.01f, 1000.0f);
  d.acceleration = root["acceleration"].Float(0.0f, 1000.0f);
  d.dangerAhead = root["dangerAhead"].Float(0.01f, 180.0f);
  d.dangerRadius = root["dangerRadius"].Float(0.01f, 100.0f);
  d.characterRadius = root["characterRadius"].Float(0.01f, 10.0f);
  d.characterHeight = root["characterHeight"].Float(0.01f, 10.0f);
  d.jumpLength = root["jumpLength"].Float(0.01f, 10.0f);
  d.deadForce = root["deadForce"].Float();
  const std::vector<DataField> interval = root["maxJumpInterval"].List(2, 2);
  d.maxJumpInterval = {interval[0].Int(0, 1000), interval[1].Int(0, 1000)};
  // An equal pair such as 2 and 2 is refused too.
  if (d.maxJumpInterval.y <= d.maxJumpInterval.x) {
    root["maxJumpInterval"].Fail("must hold two whole numbers, the second above the first");
  }
  // Comes after the fields it uses, whose lower bounds keep its divisors above zero.
  CheckPauseClearance(root, d);
  d.normalColor = root["normalColor"].Colour();
  d.dangerColor = root["dangerColor"].Colour();
  d.enemyColor = root["enemyColor"].Colour();
  d.startText = root["startText"].Text(true);
  d.tapToJumpText = root["tapToJumpText"].Text(true);
  return d;
}

}  // namespace

std::optional<CircleJumpSceneData> ParseCircleJumpSceneData(const std::string& text, std::string& error) {
  return Common::ParseLevelData<CircleJumpSceneData>(kCircleJumpDataPath, text, Read, error);
}

std::optional<CircleJumpSceneData> LoadCircleJumpSceneData() {
  return Common::LoadLevelData<CircleJumpSceneData>(kCircleJumpDataPath, Read);
}

}  // namespace Vorn::Game::Levels::ZQ::CircleJump

/*
 * Turns the level's data text into a checked PonponData. Parse takes the text directly and Load
 * takes it from the resource, but both go through Read, so the same limits hold for either. Read
 * walks the document section by section, and the small helpers above it convert sizes, ranges and
 * colours.
 */
#include "Levels/Ponpon/PonponData.h"

#include "Runtime/Game/Levels/Common/LevelDataFile.h"
#include "Runtime/Game/Levels/Common/MovementTypeField.h"

namespace Vorn::Game::Levels::Ponpon {
namespace {

using Common::DataField;

glm::vec3 Size(const DataField& field) { return field.Vector<3>(0.001f); }

std::array<float, 2> Range(const DataField& field) {
  const glm::vec2 pair = field.Vector<2>();
  // Written as a negated `<=` so that a NaN end is refused too. Equal ends pass, which pins that
  // axis to one value.
  if (!(pair.x <= pair.y)) field.Fail("must run from a lower to a higher end");
  return {pair.x, pair.y};
}

Platform::Color Colour(const DataField& field) { return Platform::Color(field.Colour()); }

PonponData Read(const DataField& root) {
  // Each field is assigned below, so the defaults in the struct do not survive a successful read.
  PonponData data;
  data.cameraPosition = root["camera"]["position"].Vector<3>();
  // A perspective view breaks down at 0 and 180 degrees, so both ends stay clear of them.
  data.fieldOfView = root["camera"]["fieldOfView"].Float(1.0f, 179.0f);

  const DataField ground = root["ground"];
  data.groundPosition = ground["position"].Vector<3>();
  data.groundSize = Size(ground["size"]);
  data.groundColor = Colour(ground["color"]);

  const DataField ball = root["ball"];
  data.ballStartPos = ball["startPos"].Vector<3>();
  data.ballRadius = ball["radius"].Float(0.001f, 10.0f);
  data.ballMass = ball["mass"].Float(0.001f, 1000.0f);
  data.ballDrag = ball["drag"].Float(0.0f, 100.0f);
  data.ballUseGravity = ball["useGravity"].Bool();
  data.reverseGravityForce = ball["reverseGravityForce"].Float();
  data.jumpForce = ball["jumpForce"].Float();
  // ReverseGravity clamps the upward speed to this value, so a cap of zero would keep the ball
  // from rising; the lower bound is therefore above zero.
  data.maxVelocityY = ball["maxVelocityY"].Float(0.001f, 1000.0f);
  data.gravityDirection = ball["gravityDirection"].Vector<3>();
  data.ballColor = Colour(ball["color"]);
  // Compares the ball's lowest point with the ground's top face, and touching counts as a fault.
  // With ground at 0, height 0.5 and radius 0.35, a start height of 6 gives 5.65 against 0.25 and
  // passes; 0.5 gives 0.15 and fails.
  if (data.ballStartPos.y - data.ballRadius <= data.groundPosition.y + data.groundSize.y * 0.5f) {
    ball["startPos"].Fail("must be above the ground");
  }

  const DataField player = root["player"];
  data.playerPosition = player["position"].Vector<3>();
  data.legStart = player["legStart"].Vector<3>();
  data.legSize = Size(player["legSize"]);
  data.kickTriggerSize = Size(player["kickTriggerSize"]);
  data.kickTriggerCenter = player["kickTriggerCenter"].Vector<3>();
  data.xRange = Range(player["xRange"]);
  data.yRange = Range(player["yRange"]);
  data.interpolationDivider = player["interpolationDivider"].Float(0.001f, 100000.0f);
  data.interpolationSpeed = player["interpolationSpeed"].Float(0.001f, 1000.0f);
  data.movementType = Common::ReadMovementType(player["movementType"]);

  const DataField animation = root["animation"];
  data.kickLength = animation["kickLength"].Float(0.001f, 60.0f);
  data.danceLength = animation["danceLength"].Float(0.001f, 60.0f);
  data.faceLength = animation["faceLength"].Float(0.001f, 60.0f);

  data.bounceParticleDuration = root["particles"]["bounceDuration"].Float(0.001f, 60.0f);
  data.successParticleDuration = root["particles"]["successDuration"].Float(0.001f, 60.0f);
  data.maxDuration = root["countdown"]["maxDuration"].Int(1, 3600);
  data.hintText = root["ui"]["hintText"].Text(true);
  return data;
}

}  // namespace

std::optional<PonponData> PonponData::Parse(const std::string& text) {
  return Common::ParseLevelData<PonponData>(kResource, text, Read);
}

std::optional<PonponData> PonponData::Load() { return Common::LoadLevelData<PonponData>(kResource, Read); }

}  // namespace Vorn::Game::Levels::Ponpon

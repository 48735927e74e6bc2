/*
 * Turns the level's JSON into a BasketballSceneData, checking values as it reads them. `Read` does
 * the work for both public functions, so parsing a given text and loading the resource apply the
 * same limits. Some limits are there because ZQ_Ball depends on them: it clamps its throw with
 * these bounds and picks a colour by index.
 */
#include "Levels/Basketball/BasketballSceneData.h"

#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::ZQ::Basketball {
namespace {

using Common::DataField;

glm::vec3 Size(const DataField& field) { return field.Vector<3>(0.001f); }

BasketballSceneData Read(const DataField& root) {
  BasketballSceneData data;
  data.targetScore = root["targetScore"].Int(1, 1000);
  data.totalTime = root["totalTime"].Int(1, 3600);

  const DataField camera = root["camera"];
  data.cameraPosition = camera["position"].Vector<3>();
  data.cameraEuler = camera["euler"].Vector<3>();
  data.cameraFieldOfView = camera["fieldOfView"].Float(1.0f, 179.0f);

  const DataField ground = root["ground"];
  data.groundPosition = ground["position"].Vector<3>();
  data.groundSize = Size(ground["size"]);
  data.groundColor = ground["color"].Colour();

  const DataField ball = root["ball"];
  data.ballStartPosition = ball["startPosition"].Vector<3>();
  data.ballRadius = ball["radius"].Float(0.01f, 10.0f);
  data.ballMass = ball["mass"].Float(0.001f, 1000.0f);
  data.additionalForce = ball["additionalForce"].Float(0.001f, 100000.0f);
  // ZQ_Ball::Shoot clamps the throw between 10 and this value, and std::clamp is undefined when
  // its upper bound is below the lower, so anything under 10 must not get through.
  data.maxForce = ball["maxForce"].Float(10.0f, 100000.0f);  // at least the smallest throw
  data.minY = ball["minY"].Float(0.0f, 100000.0f);
  data.maxY = ball["maxY"].Float(0.0f, 100000.0f);
  // Both values can pass their own range and still be the wrong way round, such as minY 2 with
  // maxY 1.5, which would break the vertical clamp in Shoot. Equal values pass and give a fixed
  // lift.
  if (data.maxY < data.minY) ball["maxY"].Fail("must not be below minY");
  // Four is the least because ZQ_Ball::OnObjectSpawn draws its index with Range(0, 4).
  for (const DataField& colour : ball["colors"].List(4, 64)) data.ballColors.push_back(colour.Colour());

  // The balls alive at once: one waiting plus those thrown in the last 5 s. A few dozen is plenty; far
  // more would only fill memory with copies.
  data.poolSize = root["pool"]["size"].Int(1, BasketballSceneData::kMaxPoolSize);

  const DataField hoop = root["hoop"];
  data.hoopPosition = hoop["position"].Vector<3>();
  data.hoopTriggerSize = Size(hoop["triggerSize"]);
  data.backboardOffset = hoop["backboardOffset"].Vector<3>();
  data.backboardSize = Size(hoop["backboardSize"]);

  const DataField ui = root["ui"];
  data.scorePosition = ui["scorePosition"].Vector<2>();
  data.timerPosition = ui["timerPosition"].Vector<2>();
  data.tutorialText = ui["tutorialText"].Text(true);
  return data;
}

}  // namespace

std::optional<BasketballSceneData> ParseBasketballSceneData(const std::string& text, std::string& error) {
  return Common::ParseLevelData<BasketballSceneData>(kBasketballDataPath, text, Read, error);
}

std::optional<BasketballSceneData> LoadBasketballSceneData() {
  return Common::LoadLevelData<BasketballSceneData>(kBasketballDataPath, Read);
}

}  // namespace Vorn::Game::Levels::ZQ::Basketball

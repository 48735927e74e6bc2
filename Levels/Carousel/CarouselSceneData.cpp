/*
 * Turns the level's JSON into a CarouselSceneData, checking values against their limits as they
 * are read. Load starts from the resource and Parse from a string, but both hand the same Read to
 * the shared loader, so a value is judged alike on either path. Read goes through the root object
 * section by section, and some limits come from values read earlier, so the order of its steps
 * matters.
 */
#include "Levels/Carousel/CarouselSceneData.h"

#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::Carousel {

namespace {

using Common::DataField;

std::vector<glm::vec3> Points(const DataField& list, std::size_t min, std::size_t max) {
  std::vector<glm::vec3> points;
  for (const DataField& point : list.List(min, max)) points.push_back(point.Vector<3>());
  return points;
}

CarouselSceneData Read(const DataField& root) {
  CarouselSceneData data;
  data.countdownDuration = root["countdownDuration"].Float(1.0f, 599.0f);
  data.carouselRadius = root["carouselRadius"].Float(2.0f, 100.0f);
  // The lower limit is the radius read just above, so the ring cannot be smaller than the ride:
  // with a radius of 12, an edge of 11 is refused.
  data.edgeRadius = root["edgeRadius"].Float(data.carouselRadius, 100.0f);

  const DataField player = root["player"];
  data.playerStart = player["start"].Vector<3>();
  data.playerSpeed = player["movementMult"].Float(0.1f, 50.0f);
  data.playerTurnRate = player["rotationMult"].Float(0.1f, 100.0f);
  data.playerSensorRadius = player["sensorRadius"].Float(0.05f, 5.0f);
  data.playerSlots = Points(player["slots"], 1, CarouselSceneData::kMaxPeople);
  data.joystickRadius = player["joystickRadius"].Float(10.0f, 1000.0f);

  const DataField people = root["people"];
  // The player's colour comes round every fifth person, and a target of 4 needs four of them.
  data.people = Points(people["positions"], CarouselSceneData::kMinPeople, CarouselSceneData::kMaxPeople);
  data.leaderSpeed = people["leaderSpeed"].Float(0.1f, 50.0f);
  data.personSensorRadius = people["sensorRadius"].Float(0.05f, 5.0f);
  data.leaderSlots = Points(people["leaderSlots"], 1, CarouselSceneData::kMaxPeople);

  const DataField exits = root["exits"];
  // One car more than there are leaders, so the leaders can never take every car.
  data.exits = Points(exits["points"], CarouselSceneData::kLeaders + 1, 32);
  data.carSize = exits["carSize"].Vector<3>(0.01f);
  // The exits are fetched again as fields because a plain vector cannot report an error at its own
  // entry. Both lists come from the same array, so index i names the same exit in each.
  const std::vector<DataField> points = exits["points"].List(0);
  for (std::size_t i = 0; i < data.exits.size(); ++i) {
    // Distance of the car's centre from the origin on the ground plane, height ignored, plus half
    // its longer side. With a 2.5 by 2.5 car and an edge of 14, an exit at x = 12, z = 0 reaches
    // 13.25 and passes, while x = 13 reaches 14.25 and fails.
    const float reach = glm::length(glm::vec2(data.exits[i].x, data.exits[i].z)) +
                        0.5f * std::max(data.carSize.x, data.carSize.z);
    if (reach >= data.edgeRadius) points[i].Fail("puts its car beyond the edge the runners cannot pass");
  }

  const DataField camera = root["camera"];
  data.cameraPlayOffset = camera["playOffset"].Vector<3>();
  data.camFollowSpeed = camera["followSpeed"].Float(0.0f, 100.0f);
  data.camRotationSpeed = camera["rotationSpeed"].Float(0.0f, 100.0f);
  data.cameraStart = camera["start"].Pose();
  data.cameraAnimateTo = camera["animateTo"].Pose();
  data.cameraOnSuccess = camera["onSuccess"].Pose();
  data.cameraOnFail = camera["onFail"].Pose();

  // The struct starts with five default names; without this the file's five would be added behind
  // them.
  data.textures.clear();
  for (const DataField& name : root["textures"].List(5, 5)) data.textures.push_back(name.Text());

  const DataField colors = root["colors"];
  data.counterRed = colors["counterRed"].Colour();
  data.counterGreen = colors["counterGreen"].Colour();
  data.clockDefault = colors["clockDefault"].Colour();
  data.clockWarning = colors["clockWarning"].Colour();
  return data;
}

}  // namespace

std::optional<CarouselSceneData> CarouselSceneData::Load() {
  return Common::LoadLevelData<CarouselSceneData>(kResource, Read);
}

std::optional<CarouselSceneData> CarouselSceneData::Parse(const std::string& text) {
  return Common::ParseLevelData<CarouselSceneData>(kResource, text, Read);
}

}  // namespace Vorn::Game::Levels::Carousel

/*
 * Turns the level's data into one FiveStonesData value. Parse takes the text from its caller and
 * Load goes by the resource name alone, but both pass Read to the shared loader, so the same
 * limits hold for either. Read goes section by section and adds the checks that span several
 * values; ReleaseEase later makes a callable curve from the stored keys.
 */
#include "Levels/FiveStones/FiveStonesData.h"

#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::FStone {
namespace {

using Common::DataField;

FiveStonesData::View ReadView(const DataField& node) {
  FiveStonesData::View view;
  view.position = node["position"].Vector<3>();
  view.lookAt = node["lookAt"].Vector<3>();
  view.priority = node["priority"].Int(-1000, 1000);
  return view;
}

FiveStonesData Read(const DataField& root) {
  FiveStonesData data;
  const DataField camera = root["camera"];
  data.fieldOfView = camera["fieldOfView"].Float(1.0f, 179.0f);
  data.blendTime = camera["blendTime"].Float(0.0f, 60.0f);
  data.startView = ReadView(camera["start"]);
  data.gameView = ReadView(camera["game"]);
  data.catchView = ReadView(camera["catch"]);
  data.lightRotation = root["lightRotation"].Vector<3>();

  const DataField floor = root["floor"];
  data.floorLayer = floor["layer"].Int(0, 31);
  data.floorCenter = floor["center"].Vector<3>();
  data.floorSize = floor["size"].Vector<3>(0.001f);

  const DataField marbles = root["marbles"];
  // One marble is thrown, the others are picked up one a throw: a play needs two at least.
  data.marbleCount = marbles["count"].Int(2, 64);
  data.marbleRadius = marbles["radius"].Float(0.001f, 10.0f);
  // The count has to be read first, as it is the least number of spots asked for: with 5 marbles,
  // a list of 4 is too short. Extra spots are kept.
  for (const DataField& spot : marbles["spots"].List(static_cast<std::size_t>(data.marbleCount), 256)) {
    data.spots.push_back(spot.Vector<3>());
  }
  data.ySpeed = marbles["ySpeed"].Float(-1000.0f, -0.001f);  // the marble falls
  data.shadowOffset = marbles["shadowOffset"].Float();

  data.startPosition = root["startPosition"].Vector<3>();
  data.aimPosition = root["aimPosition"].Vector<3>();
  data.xBorders = root["xBorders"].Vector<2>();
  // Equal borders are refused too, since they would leave no width between them.
  if (data.xBorders.x >= data.xBorders.y) root["xBorders"].Fail("must run from a lower to a higher x");

  const DataField hand = root["hand"];
  data.handRadius = hand["radius"].Float(0.001f, 10.0f);
  data.handSpeed = hand["speed"].Float(0.0f, 1000.0f);
  data.throwClipLength = hand["throwClipLength"].Float(0.01f, 60.0f);
  data.throwEventAt = hand["throwEventAt"].Float(0.001f, 1.0f);

  for (const DataField& key : root["releaseEase"].List(2, 64)) {
    const glm::vec2 k = key.Vector<2>();
    // Times must rise strictly: 0, 0.5, 0.5 fails at the third key. This keeps the spans in
    // ReleaseEase above zero.
    if (!data.releaseEase.empty() && k.x <= data.releaseEase.back().x) key.Fail("must come after the key before it");
    data.releaseEase.push_back(k);
  }
  if (data.releaseEase.front().x != 0 || data.releaseEase.back().x != 1) {
    root["releaseEase"].Fail("must run from time 0 to time 1");
  }

  data.timerCount = root["timerCount"].Int(1, 3600);

  const DataField ui = root["ui"];
  data.joystickRange = ui["joystickRange"].Float(0.001f, 10000.0f);
  data.moveThreshold = ui["moveThreshold"].Float(0.0f, 10000.0f);
  // A button of no size could never be pressed.
  data.startButton = ui["startButton"].ScreenRect();
  data.tutorialButton = ui["tutorialButton"].ScreenRect();
  return data;
}

}  // namespace

Platform::Tweening::EaseFunction FiveStonesData::ReleaseEase() const {
  // A value that was never read has no keys and gives an empty function.
  if (releaseEase.size() < 2) return {};
  // The keys are captured by copy, so the curve stays usable after this object is gone.
  return [keys = releaseEase](float t) {
    if (t <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
      if (t <= keys[i].x) {
        const float span = keys[i].x - keys[i - 1].x;
        // With keys (0, 0), (0.5, 0.8), (1, 1) and t = 0.75, f is 0.5 and the result 0.8 + 0.2 *
        // 0.5 = 0.9.
        const float f = span > 0 ? (t - keys[i - 1].x) / span : 1.0f;
        return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * f;
      }
    }
    return keys.back().y;
  };
}

std::optional<FiveStonesData> FiveStonesData::Parse(const std::string& text) {
  return Common::ParseLevelData<FiveStonesData>(kResource, text, Read);
}

std::optional<FiveStonesData> FiveStonesData::Load() { return Common::LoadLevelData<FiveStonesData>(kResource, Read); }

}  // namespace Vorn::Game::Levels::FStone

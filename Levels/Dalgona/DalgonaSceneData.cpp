/*
 * Turns the dalgona level's data into a checked DalgonaSceneData. Parse takes the text from its
 * caller and Load goes by the resource name, but both pass the same Read function to the shared
 * level data helpers, so the same checks apply either way. Read walks the root field from top to
 * bottom and tests some values against ones it has already stored, so the order of its steps
 * matters.
 */
#include "Levels/Dalgona/DalgonaSceneData.h"

#include <cmath>
#include <string>

#include "Levels/Dalgona/DalgonaPinClip.h"
#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::DalgonaChallange {
namespace {

using Common::DataField;

DalgonaSceneData Read(const DataField& root) {
  DalgonaSceneData d;
  d.countdownDuration = root["countdownDuration"].Float(1.0f, 3600.0f);
  d.followSpeed = root["followSpeed"].Float(0.01f, 100.0f);
  d.maxNeedleMoveRadius = root["maxNeedleMoveRadius"].Float(0.01f, 10.0f);
  d.failTimeAmount = root["failTimeAmount"].Float(0.01f, 60.0f);
  d.interDivider = root["interDivider"].Float(1.0f, 100000.0f);
  d.interSpeed = root["interSpeed"].Float(0.01f, 1000.0f);
  d.failLayer = root["failLayer"].Int(0, 31);
  d.successLayer = root["successLayer"].Int(0, 31);
  // Both layers may use the full 0 to 31 range, so their equality has to be tested separately once
  // both are stored.
  if (d.failLayer == d.successLayer) root["successLayer"].Fail("must differ from failLayer");
  d.hitPointRadius = root["hitPointRadius"].Float(0.001f, 1.0f);
  // The band must hold the hit points and leave room off the line; the cells must be finer than the band.
  d.outlineBand = root["outlineBand"].Float(0.001f, 0.2f);
  // This also limits hitPointRadius: its own range goes up to 1.0, but the band stops at 0.2, so a
  // larger radius cannot pass.
  if (d.outlineBand <= d.hitPointRadius) root["outlineBand"].Fail("must lie above hitPointRadius");
  // The upper limit is the band just read, so outlineBand has to be stored before this line.
  d.failCell = root["failCell"].Float(0.005f, d.outlineBand);
  d.needleHolder = root["needleHolder"].Vector<3>();

  const DataField camera = root["camera"];
  d.cameraInitial = camera["initial"].Pose();
  d.cameraStart = camera["start"].Pose();
  d.cameraStartAnim = camera["startAnim"].Pose();
  d.cameraCut = camera["cut"].Pose();
  d.cameraCrack = camera["crack"].Pose();
  d.cameraFail = camera["fail"].Pose();

  d.rightHand = root["hands"]["right"].Vector<3>();
  d.leftHand = root["hands"]["left"].Vector<3>();
  d.characters = root["characters"].Int(0, 16);

  const PinTiming pin = ReadPinTiming(root["pin"]);
  d.pinSweepSeconds = pin.sweepSeconds;
  d.pinGoodFrom = pin.goodFrom;
  d.pinGoodTo = pin.goodTo;
  d.defaultColor = root["defaultColor"].Colour();
  d.warningColor = root["warningColor"].Colour();

  for (const DataField& b : root["biscuits"].List(1, 16)) {
    DalgonaSceneData::Biscuit biscuit;
    biscuit.type = b["type"].Int(0, 3);
    biscuit.name = b["name"].Text(true);
    // Each point is tested against maxNeedleMoveRadius, which must therefore be read before the
    // biscuits.
    for (const DataField& p : b["points"].List(3, 256)) {
      const glm::vec3 point = p.Vector<3>();
      // A point the needle cannot reach safely would make the biscuit impossible to finish.
      if (std::abs(point.x) > DalgonaSceneData::kNeedleRange || std::abs(point.y) > DalgonaSceneData::kNeedleRange ||
          glm::length(glm::vec2(point)) >= d.maxNeedleMoveRadius) {
        // The needle's reach is a square cut by a circle, and z is not tested. With a radius of
        // 0.45, the point (0.4, 0.3) is inside 0.48 on both axes but has length 0.5, so it fails.
        p.Fail("lies beyond the needle's reach");
      }
      biscuit.points.push_back(point);
    }
    for (const DataField& p : b["pieces"].List(1, 32)) {
      DalgonaSceneData::Piece piece;
      piece.position = p["position"].Vector<3>();
      piece.size = p["size"].Vector<3>(0.0f);
      piece.rightHand = p["rightHand"].Pose();
      piece.leftHand = p["leftHand"].Pose();
      piece.rightHandCrack = p["rightHandCrack"].Bool();
      biscuit.pieces.push_back(piece);
    }
    biscuit.penStart = b["penStart"].Vector<3>();
    biscuit.cameraCut = b["cameraCut"].Vector<3>();
    biscuit.outline = b["outline"].Pose();
    biscuit.colour = b["colour"].Colour();
    // The biscuit is built anew on each pass, so its point and piece lists can be moved out
    // instead of copied.
    d.biscuits.push_back(std::move(biscuit));
  }
  return d;
}

}  // namespace

std::optional<DalgonaSceneData> DalgonaSceneData::Parse(const std::string& text) {
  return Common::ParseLevelData<DalgonaSceneData>(kResource, text, Read);
}

std::optional<DalgonaSceneData> DalgonaSceneData::Load() {
  return Common::LoadLevelData<DalgonaSceneData>(kResource, Read);
}

}  // namespace Vorn::Game::Levels::DalgonaChallange

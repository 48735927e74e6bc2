#pragma once
// The dalgona scene's values (biscuits with their outlines and pieces, the band around the outline, camera poses,
// needle tuning, the pin's timing, colours), read from "Levels/Dalgona" (Resources/Levels/Dalgona.json)
// and checked before the scene is built.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Runtime/Utils/TransformUtils.h"

namespace Vorn::Game::Levels::DalgonaChallange {

struct DalgonaSceneData {
  using Pose = Utils::TransformUtils::PositionRotationValues;

  struct Piece {
    glm::vec3 position{0};  // local to the biscuit
    glm::vec3 size{0.1f};
    Pose rightHand;
    Pose leftHand;
    bool rightHandCrack = false;
  };

  struct Biscuit {
    int type = 0;
    std::string name;
    std::vector<glm::vec3> points;  // the outline, in order; one hit point each
    std::vector<Piece> pieces;
    glm::vec3 penStart{0};
    glm::vec3 cameraCut{0};
    Pose outline;
    glm::vec4 colour{1};
  };

  static constexpr const char* kResource = "Levels/Dalgona";
  /// How far the needle can be dragged from its rest along each axis.
  static constexpr float kNeedleRange = 0.48f;

  float countdownDuration = 60;
  float followSpeed = 1;
  float maxNeedleMoveRadius = 0.45f;
  float failTimeAmount = 1;
  float interDivider = 500;
  float interSpeed = 10;
  int failLayer = 8;
  int successLayer = 9;
  float hitPointRadius = 0.03f;
  /// Half the width of the safe band along the outline: farther off, the needle is over the fail area.
  float outlineBand = 0.06f;
  /// Size of the cells that tile the fail area over the needle's reach.
  float failCell = 0.02f;
  glm::vec3 needleHolder{0, 0, -1};
  Pose cameraInitial, cameraStart, cameraStartAnim, cameraCut, cameraCrack, cameraFail;
  glm::vec3 rightHand{0};
  glm::vec3 leftHand{0};
  int characters = 0;
  float pinSweepSeconds = 1;
  float pinGoodFrom = 0.3f;
  float pinGoodTo = 0.7f;
  glm::vec4 defaultColor{1};
  glm::vec4 warningColor{1, 0, 0, 1};
  std::vector<Biscuit> biscuits;

  /// Parses and checks the values; on a fault writes one error line naming it and returns nothing.
  static std::optional<DalgonaSceneData> Parse(const std::string& text);
  /// Loads the level's data file (an error line and nothing when it is missing or wrong).
  static std::optional<DalgonaSceneData> Load();
};

}  // namespace Vorn::Game::Levels::DalgonaChallange

#pragma once
// The five-stones scene values, read from "Levels/FiveStones" (Resources/Levels/FiveStones.json) and
// checked before the scene is built.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Platform/Tween/Ease.h"

namespace Vorn::Game::Levels::FStone {

struct FiveStonesData {
  struct View {
    glm::vec3 position{0};
    glm::vec3 lookAt{0};
    int priority = 10;
  };

  static constexpr const char* kResource = "Levels/FiveStones";

  float fieldOfView = 60;
  float blendTime = 1;
  View startView;
  View gameView;
  View catchView;
  glm::vec3 lightRotation{50, -30, 0};

  int floorLayer = 8;
  glm::vec3 floorCenter{0, -0.1f, 0};
  glm::vec3 floorSize{10, 0.2f, 10};

  int marbleCount = 5;
  float marbleRadius = 0.08f;
  std::vector<glm::vec3> spots;
  glm::vec3 startPosition{0, 1, 0};
  glm::vec3 aimPosition{0, 3, 0};
  glm::vec2 xBorders{-1, 1};

  float handRadius = 0.25f;
  float handSpeed = 3;
  float throwClipLength = 0.5f;
  float throwEventAt = 0.5f;

  float ySpeed = -1;
  float shadowOffset = 0.01f;
  /// Keys (time, value) of the scatter's ease curve, times rising from 0 to 1.
  std::vector<glm::vec2> releaseEase;

  int timerCount = 30;
  float joystickRange = 120;
  float moveThreshold = 1;
  /// Centre x, centre y, width, height in screen pixels.
  glm::vec4 startButton{540, 700, 600, 200};
  glm::vec4 tutorialButton{540, 500, 700, 200};

  /// The ease curve of the keys: linear between them.
  Platform::Tweening::EaseFunction ReleaseEase() const;

  static std::optional<FiveStonesData> Parse(const std::string& text);
  static std::optional<FiveStonesData> Load();
};

}  // namespace Vorn::Game::Levels::FStone

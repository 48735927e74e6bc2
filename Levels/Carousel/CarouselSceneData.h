#pragma once
// The values the "Carousel" scene is built from, read from Resources/Levels/Carousel.json and checked
// as they are read: a bad file gives one error line and no data, so no level is built from it.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Runtime/Utils/TransformUtils.h"

namespace Vorn::Game::Levels::Carousel {

struct CarouselSceneData {
  static constexpr const char* kResource = "Levels/Carousel";
  static constexpr int kLeaders = 4;
  static constexpr int kMaxPeople = 60;
  /// Every fifth person has the player's colour; a target of 4 needs 20 people.
  static constexpr int kMinPeople = 20;

  float countdownDuration = 60.0f;
  float carouselRadius = 12.0f;
  /// Radius of the ring of walls around the ride that nobody runs through (the exits lie inside it).
  float edgeRadius = 14.0f;

  glm::vec3 playerStart{0.0f, 0.0f, -3.0f};
  float playerSpeed = 6.0f;
  float playerTurnRate = 10.0f;
  float playerSensorRadius = 0.8f;
  std::vector<glm::vec3> playerSlots{{0.0f, 0.0f, -1.2f}};
  float joystickRadius = 150.0f;

  /// Where each person dances, in list order: the first four lead, the fifth has the player's colour.
  std::vector<glm::vec3> people;
  float leaderSpeed = 2.5f;
  float personSensorRadius = 0.5f;
  std::vector<glm::vec3> leaderSlots{{0.0f, 0.0f, -1.2f}};

  std::vector<glm::vec3> exits;
  glm::vec3 carSize{2.5f, 2.0f, 2.5f};

  glm::vec3 cameraPlayOffset{0.0f, 9.0f, -9.0f};
  float camFollowSpeed = 5.0f;
  float camRotationSpeed = 5.0f;
  Utils::PositionRotationValues cameraStart{{0.0f, 25.0f, -28.0f}, {40.0f, 0.0f, 0.0f}};
  Utils::PositionRotationValues cameraAnimateTo{{0.0f, 9.0f, -12.0f}, {38.0f, 0.0f, 0.0f}};
  Utils::PositionRotationValues cameraOnSuccess{{0.0f, 6.0f, -8.0f}, {30.0f, 0.0f, 0.0f}};
  Utils::PositionRotationValues cameraOnFail{{0.0f, 14.0f, -14.0f}, {45.0f, 0.0f, 0.0f}};

  std::vector<std::string> textures{"ShirtRed", "ShirtBlue", "ShirtGreen", "ShirtYellow", "ShirtPurple"};
  glm::vec4 counterRed{0.9f, 0.2f, 0.2f, 1.0f};
  glm::vec4 counterGreen{0.2f, 0.85f, 0.3f, 1.0f};
  glm::vec4 clockDefault{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 clockWarning{1.0f, 0.0f, 0.0f, 1.0f};

  /// Reads the scene's data file; nothing (and one error line) when it is missing or bad.
  static std::optional<CarouselSceneData> Load();
  /// Reads the values from JSON text; nothing (and one error line) when a value is bad.
  static std::optional<CarouselSceneData> Parse(const std::string& text);
};

}  // namespace Vorn::Game::Levels::Carousel

#pragma once
// The values the flipping-envelope scene is built from (camera views, the aim's sweep, the target box,
// the envelope and hand, hearts and texts), read from "Levels/FlippingEnvelope.json" and checked
// before anything is built from them.

#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace Vorn::Game::Levels::FlippingEnvelope {

struct FlippingEnvelopeSceneData {
  glm::vec3 cameraPosition{0};
  glm::vec3 cameraEuler{0};
  glm::vec3 camPos{0};
  glm::vec3 camRot{0};
  glm::vec3 aimPosition{0};
  glm::vec2 maxMinX{0};
  glm::vec2 maxMinZ{0};
  float speed = 1;
  /// x the upper bound, y the lower bound.
  glm::vec2 targetMaxMinX{0};
  glm::vec2 targetMaxMinZ{0};
  glm::vec3 envelopePosition{0};
  glm::vec3 handPosition{0};
  /// Lengths of the hand's throw clips and where in them (0..1) the envelope leaves and lands.
  float throwSeconds = 0;
  float throwAt = 0;
  float hitAt = 0;
  float heartsY = 0;
  float heartSpacing = 0;
  glm::vec2 heartSize{0};
  float timerY = 0;
  std::string tapText;
};

/// Where the scene's data lives among the resources.
inline constexpr const char* kFlippingEnvelopeDataPath = "Levels/FlippingEnvelope";

/// Reads and checks the data; on a fault returns nothing and says what is wrong in `error`.
std::optional<FlippingEnvelopeSceneData> ParseFlippingEnvelopeSceneData(const std::string& text, std::string& error);

/// Loads the data file; a missing or faulty file is logged as an error and gives nothing.
std::optional<FlippingEnvelopeSceneData> LoadFlippingEnvelopeSceneData();

}  // namespace Vorn::Game::Levels::FlippingEnvelope

#pragma once
// The beyblade scene, "Beyblade": built from Resources/Levels/Beyblade.json.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Runtime/Utils/TransformUtils.h"

namespace Platform {
class Scene;
}

namespace Vorn::Game::Levels::Beyblade {

inline constexpr const char* kBeybladeSceneName = "Beyblade";

/// The scene's values, checked at load.
struct BeybladeSceneData {
  struct Rope {
    glm::vec3 position{0};
    glm::vec3 scale{1};
  };
  static constexpr const char* kResource = "Levels/Beyblade";

  float fillSpeed = 1;
  Utils::TransformUtils::PositionRotationValues camera;
  glm::vec3 beyblade{0};
  std::vector<Rope> ropes;
  float pinSweepSeconds = 1;
  float pinGoodFrom = 0.3f;
  float pinGoodTo = 0.7f;
  glm::vec4 topColor{1};
  glm::vec4 ropeColor{1};

  /// Parses and checks the values; on a fault writes one error line naming it and returns nothing.
  static std::optional<BeybladeSceneData> Parse(const std::string& text);
  static std::optional<BeybladeSceneData> Load();
};

void BuildBeybladeScene(Platform::Scene& scene, const BeybladeSceneData& data);

/// Registers the scene builder of "Beyblade" with the scene manager.
void RegisterBeybladeScene();

}  // namespace Vorn::Game::Levels::Beyblade

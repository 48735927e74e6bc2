#pragma once
// The basketball scene, "Basketball": built from Resources/Levels/Basketball.json.

namespace Platform {
class Scene;
}

namespace Vorn::Game::Levels::ZQ::Basketball {

struct BasketballSceneData;

inline constexpr const char* kBasketballSceneName = "Basketball";

/// Registers the scene builder of "Basketball" with the scene manager.
void RegisterBasketballScene();

/// Builds the level's objects into `scene` from `data` (tests build variants this way).
void BuildBasketballScene(Platform::Scene& scene, const BasketballSceneData& data);

}  // namespace Vorn::Game::Levels::ZQ::Basketball

#pragma once
// The scenes the game loads by name, and the registration of their builders.

#include "Runtime/Game/Scene/SceneNames.h"

namespace Platform {
class Scene;
}

namespace Vorn::Scenes {

inline constexpr const char* FirstScene = Game::Scene::FirstScene;
inline constexpr const char* GameScene = Game::Scene::GameScene;

/// Registers the builders of every scene of the game (first scene, game scene, popups, levels).
void RegisterAll();

void BuildFirstScene(Platform::Scene& scene);
void BuildGameScene(Platform::Scene& scene);

}  // namespace Vorn::Scenes

#pragma once
// The ponpon level scene, "PonponBounce": built from Resources/Levels/PonponBounce.json.

namespace Vorn::Game::Levels::Ponpon {

inline constexpr const char* kPonponSceneName = "PonponBounce";

/// Registers the scene builder of "PonponBounce" with the scene manager.
void RegisterPonponScene();

}  // namespace Vorn::Game::Levels::Ponpon

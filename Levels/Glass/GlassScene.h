#pragma once
// The "GlassBridge" level scene: registers its builder with the scene manager.

namespace Vorn::Game::Levels::Glass {

inline constexpr const char* kGlassSceneName = "GlassBridge";

/// Registers the "GlassBridge" builder, which reads Resources/Levels/GlassBridge.json at every load.
void RegisterGlassScene();

}  // namespace Vorn::Game::Levels::Glass

#pragma once
// The sample level scene, "SampleLevel": the template of a level whose scope registers plain classes.
// Built from Resources/Levels/SampleLevel.json.

namespace Vorn::Game::Levels::OstraSample {

inline constexpr const char* kSampleSceneName = "SampleLevel";

/// Registers the scene builder of "SampleLevel" with the scene manager.
void RegisterSampleLevelScene();

}  // namespace Vorn::Game::Levels::OstraSample

#pragma once
// The dalgona scene, "Dalgona": built from Resources/Levels/Dalgona.json.

namespace Vorn::Game::Levels::DalgonaChallange {

struct DalgonaSceneData;

inline constexpr const char* kDalgonaSceneName = "Dalgona";

/// Registers the scene builder of "Dalgona" with the scene manager.
void RegisterDalgonaScene();

}  // namespace Vorn::Game::Levels::DalgonaChallange

namespace Platform {
class Scene;
}

namespace Vorn::Game::Levels::DalgonaChallange {
/// Builds the level's objects from checked data into `scene` (tests build from changed data).
void BuildDalgonaScene(Platform::Scene& scene, const DalgonaSceneData& data);
}  // namespace Vorn::Game::Levels::DalgonaChallange

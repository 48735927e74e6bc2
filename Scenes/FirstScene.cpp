// The first scene: the save-data lifecycle and the save service it drives.

#include <memory>

#include "Platform/Log/Log.h"
#include "Platform/Scene/SceneManager.h"
#include "Runtime/Data/DataPresenter.h"
#include "Runtime/Data/DataService.h"
#include "Scenes/SceneNames.h"

namespace Vorn::Scenes {
namespace {

/// Owns the save service for the life of the first scene and starts the save-file load.
class FirstSceneRoot : public Platform::Component {
 public:
  void Awake() override {
    auto* presenter = gameObject()->AddComponent<Data::DataPresenter>();
    presenter->Construct(*service);
    service->Initialize([](bool loaded) {
      Platform::Log::Info(loaded ? "save data ready" : "save data could not be loaded; playing on defaults");
    });
  }

 private:
  std::shared_ptr<Data::DataService> service = std::make_shared<Data::DataService>();
};

void BuildFirstScene(Platform::Scene& scene) { scene.CreateGameObject("Root")->AddComponent<FirstSceneRoot>(); }

}  // namespace

void RegisterAll() { Platform::SceneManager::Register(FirstScene, BuildFirstScene); }

}  // namespace Vorn::Scenes

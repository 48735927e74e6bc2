// The first scene: the splash screen, the save-data lifecycle, the sound items, the attribution
// components and, last, the root container that registers them and starts the start-up chain.

#include "Platform/Scene/SceneLoader.h"
#include "Runtime/Data/DataPresenter.h"
#include "Runtime/Game/Component/Sound/SoundView.h"
#include "Runtime/Game/LoadInstaller.h"
#include "Runtime/Game/SplashView.h"
#include "Runtime/SDK/Appsflyer/AppsFlyerPurchaseConnectorService.h"
#include "Runtime/SDK/Appsflyer/AppsflyerService.h"
#include "Scenes/SceneNames.h"

namespace Vorn::Scenes {

void BuildFirstScene(Platform::Scene& scene) {
  auto* splashObject = scene.CreateSceneObject("Splash");
  auto* splash = splashObject->AddComponent<Game::SplashView>();
  splash->splashScreen = scene.CreateSceneObject("SplashScreen", splashObject->transform());

  auto* data = scene.CreateSceneObject("DataPresenter")->AddComponent<Data::DataPresenter>();

  auto* sound = scene.CreateSceneObject("Sounds")->AddComponent<Game::Component::Sound::SoundView>();
  sound->LoadSounds();

  auto* attribution = scene.CreateSceneObject("Attribution");
  auto* appsflyer = attribution->AddComponent<SDK::Appsflyer::AppsflyerService>();
  auto* connector = attribution->AddComponent<SDK::Appsflyer::AppsFlyerPurchaseConnectorService>();
  appsflyer->purchaseConnector = connector;

  // Created last, so every component above exists when the container registers them.
  auto* installer = scene.CreateSceneObject("LoadInstaller")->AddComponent<Game::LoadInstaller>();
  installer->splashView = splash;
  installer->dataPresenter = data;
  installer->soundView = sound;
  installer->appsflyerService = appsflyer;
  installer->connectorService = connector;
}

}  // namespace Vorn::Scenes

#pragma once
// The start-up chain of the root container: one service after another, each started from the
// completion callback of the one before, then the game scene. Each step is published as
// `BootstrapEvents.OnStep`.

#include <memory>
#include <string>

#include "Platform/DI/EntryPoints.h"
#include "Platform/DI/Resolver.h"

#include "Runtime/Data/IDataService.h"
#include "Runtime/Game/Component/IGNotification/IIGNotiManager.h"
#include "Runtime/Game/Component/Sound/ISoundService.h"
#include "Runtime/Game/Localization/ILocalizatorService.h"
#include "Runtime/SDK/Ad/IAdService.h"
#include "Runtime/SDK/Amplitute/IAmplituteService.h"
#include "Runtime/SDK/Appsflyer/AppsflyerService.h"
#include "Runtime/SDK/Cloud/ICloudService.h"
#include "Runtime/SDK/Facebook/IFacebookService.h"
#include "Runtime/SDK/Firebase/IFirebaseService.h"
#include "Runtime/SDK/IAP/IIAPService.h"
#include "Runtime/SDK/Notification/ILocalNotiService.h"
#include "Runtime/SDK/VornConfig.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Game {

class SplashView;

class LoadInitilizer : public Platform::DI::IStartEntry {
 public:
  explicit LoadInitilizer(Platform::DI::Resolver& resolver);

  /// Begins the chain; runs once, when the root container starts.
  void Start() override;
  /// Step 4, then the additive load of "GameScene".
  void LoadGameScene(bool isLoadedIAP);

 private:
  void InitializeDataService();
  void InitializeLocalizatorService(bool isLoadedData);
  void InitializeSoundService(bool isLoadedLanguage);
  void InitializeFirebaseService(bool isLoadedSounds);
  void InitializeAdServices(bool isSuccessfull);
  void InitializeCloudService();
  void InitializeAmplituteService();
  void InitializeFacebookService();
  void InitializeAppsflyerService();
  void InitializeiAPService();
  void InitializeIGNoti();
  void InitializeOtherServicesAsync();

  /// A callback for step `step` that runs `next` the first time only; a second call is a warning.
  std::function<void(bool)> Once(int step, void (LoadInitilizer::*next)(bool));

  std::shared_ptr<SDK::VornConfig> settings;
  std::shared_ptr<Data::IDataService> dataService;
  std::shared_ptr<SDK::Amplitute::IAmplituteService> amplituteService;
  std::shared_ptr<SDK::Firebase::IFirebaseService> firebaseService;
  std::shared_ptr<SDK::Facebook::IFacebookService> facebookService;
  std::shared_ptr<SDK::Appsflyer::AppsflyerService> appsflyerService;
  std::shared_ptr<SDK::Notification::ILocalNotiService> localNotiService;
  std::shared_ptr<Localization::ILocalizatorService> localizatorService;
  std::shared_ptr<SDK::IAP::IIAPService> iapService;
  std::shared_ptr<Component::Sound::ISoundService> soundService;
  std::shared_ptr<SDK::Ad::IAdService> adService;
  std::shared_ptr<SDK::Cloud::ICloudService> cloudService;
  std::shared_ptr<SplashView> splashView;
  std::shared_ptr<Component::IGNotification::IIGNotiManager> igNotiManager;

  Utils::DelayTask notiFrame;
  Utils::DelayTask adFrame;
  bool answered[5] = {false, false, false, false, false};
};

}  // namespace Vorn::Game

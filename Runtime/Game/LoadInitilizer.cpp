/*
 * Starts the game's services as a chain of callbacks and then loads the game scene: save data,
 * language, sound and Firebase one after another, then a group started together, of which the
 * purchase service's answer triggers the load. Each chained service gets its callback from Once,
 * which lets the chain move on one time per step. The flags they answer with are not looked at, so
 * either value moves the chain on, while a service that does not answer holds it there.
 */
#include "Runtime/Game/LoadInitilizer.h"

#include "Runtime/Data/DataView.h"
#include "Runtime/Game/Scene/SceneNames.h"
#include "Runtime/Game/SplashView.h"
#include "Runtime/Game/StartupStep.h"
#include "Runtime/Utils/SceneUtils.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game {

using Utils::VornLogger;

namespace {
// The index is also the number published beside the name, so inserting an entry shifts the later
// names away from their numbers.
constexpr const char* kStepNames[] = {"get_sdk_config", "check_player_data", "check_localization_data",
                                      "check_audio_data", "initialize_sdk", "pass_to_menu",
                                      "pass_to_menu_completed"};
// Indexed by the step given to Once, so the order is the chain's: a repeated answer to step 2 is
// logged as "sound".
constexpr const char* kServiceNames[] = {"save", "language", "sound", "remote configuration", "purchase"};
}  // namespace

LoadInitilizer::LoadInitilizer(Platform::DI::Resolver& r)
    : settings(r.Resolve<SDK::VornConfig>()),
      dataService(r.Resolve<Data::IDataService>()),
      amplituteService(r.Resolve<SDK::Amplitute::IAmplituteService>()),
      firebaseService(r.Resolve<SDK::Firebase::IFirebaseService>()),
      facebookService(r.Resolve<SDK::Facebook::IFacebookService>()),
      appsflyerService(r.Resolve<SDK::Appsflyer::AppsflyerService>()),
      localNotiService(r.Resolve<SDK::Notification::ILocalNotiService>()),
      localizatorService(r.Resolve<Localization::ILocalizatorService>()),
      iapService(r.Resolve<SDK::IAP::IIAPService>()),
      soundService(r.Resolve<Component::Sound::ISoundService>()),
      adService(r.Resolve<SDK::Ad::IAdService>()),
      cloudService(r.Resolve<SDK::Cloud::ICloudService>()),
      splashView(r.Resolve<SplashView>()),
      igNotiManager(r.Resolve<Component::IGNotification::IIGNotiManager>()) {}

// Wraps the next step in a callback that runs it for the first answer only; otherwise a service
// answering twice would start the rest of the chain twice. The callback holds a plain this, so the
// object must outlive the answers.
std::function<void(bool)> LoadInitilizer::Once(int step, void (LoadInitilizer::*next)(bool)) {
  return [this, step, next](bool flag) {
    if (answered[step]) {
      VornLogger::LogWarning(std::string("The ") + kServiceNames[step] +
                             " service reported its start again; the start-up goes on only once.");
      return;
    }
    // Marked before the next step runs, so a second answer arriving from inside that step is still
    // caught.
    answered[step] = true;
    (this->*next)(flag);
  };
}

void LoadInitilizer::Start() { InitializeDataService(); }

void LoadInitilizer::InitializeDataService() {
  dataService->Initialize(Once(0, &LoadInitilizer::InitializeLocalizatorService));
}

void LoadInitilizer::InitializeLocalizatorService(bool) {
  // Published after the save service has answered and before the language service starts, so a
  // start-up held up in the language service shows 1 as its last step.
  PublishStartupStep(1, kStepNames[1]);
  localizatorService->Initialize(Once(1, &LoadInitilizer::InitializeSoundService));
}

void LoadInitilizer::InitializeSoundService(bool) {
  PublishStartupStep(2, kStepNames[2]);
  soundService->Initialize(Once(2, &LoadInitilizer::InitializeFirebaseService));
}

void LoadInitilizer::InitializeFirebaseService(bool) {
  PublishStartupStep(3, kStepNames[3]);
  firebaseService->Initialize(Once(3, &LoadInitilizer::InitializeAdServices));
}

// Only the purchase service, started from InitializeAppsflyerService, carries the chain on; the
// others are started and not waited for. If it answers at once, the scene load begins before
// InitializeIGNoti runs.
void LoadInitilizer::InitializeAdServices(bool) {
  InitializeCloudService();
  InitializeAmplituteService();
  InitializeFacebookService();
  InitializeAppsflyerService();
  InitializeIGNoti();
}

void LoadInitilizer::InitializeCloudService() { cloudService->Initialize(); }

void LoadInitilizer::InitializeAmplituteService() {
  const auto& data = Data::DataView::Data();
  // Without an API key this service is skipped and the start-up goes on.
  if (data.AmplituteApiKey.empty()) return;
  amplituteService->Initialize(data.AmplituteApiKey, data.AmplituteSecretKey);
}

void LoadInitilizer::InitializeFacebookService() { facebookService->Initialize(); }

// Also starts the notification, ad and purchase services, so dropping this call would cut the
// chain and the game scene would not load.
void LoadInitilizer::InitializeAppsflyerService() {
  appsflyerService->Initialize(settings->AppsflyerDevKey, settings->AppStoreAppId);
  InitializeOtherServicesAsync();
  InitializeiAPService();
}

void LoadInitilizer::InitializeiAPService() { iapService->Initialize(Once(4, &LoadInitilizer::LoadGameScene)); }

void LoadInitilizer::InitializeIGNoti() { igNotiManager->Initialize(); }

void LoadInitilizer::InitializeOtherServicesAsync() {
  // Both starts run alongside the chain; their results are never looked at.
  localNotiService->Initialize();
  notiFrame = Utils::TimerUtils::NextFrame();
  adService->Initialize(settings->AdMediationKey, settings->ANDROIDBannerUnitId, settings->ANDROIDIntersititialUnitId,
                        settings->ANDROIDRewarded_UnitId);
  adFrame = Utils::TimerUtils::NextFrame();
}

void LoadInitilizer::LoadGameScene(bool) {
  PublishStartupStep(4, kStepNames[4]);
  // The load callback captures this reference and not the object itself, so it does nothing if the
  // splash view is gone when the load reports back.
  Platform::Ref<SplashView> splash = splashView.get();
  Utils::SceneUtils::LoadSceneAsync(Scene::GameScene)
      .Subscribe(
          [splash](const auto&) {
            if (auto* view = splash.get()) {
              if (auto* screen = view->splashScreen.get()) screen->SetActive(false);
            }
          },
          [](const Platform::Rx::Error& error) { VornLogger::LogError("Failed to load scene: " + error.message); });
}

}  // namespace Vorn::Game

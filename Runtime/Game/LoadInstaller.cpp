/*
 * Fills a scope builder in Configure, builds the container from it and makes the result reachable
 * through RootScope. The component's scope field is the owning pointer, while the static behind
 * Root() only observes it, so asking for the root never extends its life. Configure runs first,
 * then Build, then the assignment to Root(), and code that runs during the first two still gets an
 * empty RootScope. OnDestroyed ends the container along with the component.
 */
#include "Runtime/Game/LoadInstaller.h"

#include "Platform/Time/Time.h"
#include "Runtime/Data/DataPresenter.h"
#include "Runtime/Data/DataService.h"
#include "Runtime/Game/Component/Countdown/CountdownPresenter.h"
#include "Runtime/Game/Component/Countdown/CountdownService.h"
#include "Runtime/Game/Component/IGNotification/IGNotiManager.h"
#include "Runtime/Game/Component/Sound/SoundService.h"
#include "Runtime/Game/Component/Sound/SoundView.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/LoadInitilizer.h"
#include "Runtime/Game/Localization/LocalizatorService.h"
#include "Runtime/Game/SplashView.h"
#include "Runtime/Game/StartupStep.h"
#include "Runtime/SDK/Ad/AdService.h"
#include "Runtime/SDK/Ad/BannerService.h"
#include "Runtime/SDK/Ad/InterstitialService.h"
#include "Runtime/SDK/Ad/RewardedService.h"
#include "Runtime/SDK/Amplitute/AmplituteFpsCounter.h"
#include "Runtime/SDK/Amplitute/AmplituteService.h"
#include "Runtime/SDK/Appsflyer/AppsFlyerPurchaseConnectorService.h"
#include "Runtime/SDK/Appsflyer/AppsflyerService.h"
#include "Runtime/SDK/Appsflyer/AppsFlyerAdRevenueService.h"
#include "Runtime/SDK/Cloud/CloudService.h"
#include "Runtime/SDK/Facebook/FacebookService.h"
#include "Runtime/SDK/Firebase/FirebaseView.h"
#include "Runtime/SDK/Firebase/FirebaseService.h"
#include "Runtime/SDK/IAP/IAPService.h"
#include "Runtime/SDK/IAP/PurchaseLedger.h"
#include "Runtime/SDK/Notification/LocalNotiService.h"
#include "Runtime/SDK/Rate/RateMe.h"
#include "Runtime/SDK/VornConfig.h"

namespace Vorn::Game {

using Platform::DI::Lifetime;
namespace Sound = Vorn::Game::Component::Sound;
namespace IGNotification = Vorn::Game::Component::IGNotification;
namespace Countdown = Vorn::Game::Component::Countdown;

namespace {
// Weak on purpose: a strong static would keep the container and its singletons alive after the
// component that owns them is gone. Being local to the function, it is constructed on first use.
std::weak_ptr<Platform::DI::LifetimeScope>& Root() {
  static std::weak_ptr<Platform::DI::LifetimeScope> root;
  return root;
}
}  // namespace

// Locking yields an owning pointer, or an empty one before OnCreated and after the last owner has
// let go, so callers must test it.
std::shared_ptr<Platform::DI::LifetimeScope> LoadInstaller::RootScope() { return Root().lock(); }

// Configure is virtual and is called from here rather than from a constructor, so an override in a
// derived installer takes effect.
void LoadInstaller::OnCreated() {
  Platform::DI::ScopeBuilder builder;
  Configure(builder);
  scope = builder.Build();
  Root() = scope;
}

void LoadInstaller::OnDestroyed() {
  // Disposes explicitly rather than relying on the reset, because a caller of RootScope may still
  // hold the container. The test covers a component destroyed before it built one.
  if (scope) scope->Dispose();
  scope.reset();
}

void LoadInstaller::Configure(Platform::DI::ScopeBuilder& builder) {
  Platform::Time::SetTargetFrameRate(60);
  Context::VornContext::CreateContext(Context::GameContext::LoadingGame);
  // A config set on the scene object wins. The fallback is stored back into the field, so the
  // installer and the container refer to one object.
  if (!configSetting) configSetting = std::make_shared<SDK::VornConfig>(SDK::VornConfig::GetInstance());
  builder.RegisterInstance(configSetting);

  // Published before the first service registration, so nothing that listens for this step can
  // count on the container yet.
  PublishStartupStep(0, "get_sdk_config");

  builder.Register<Data::IDataService, Data::DataService>(Lifetime::Singleton);
  // Scene references may be unset. An empty one is skipped, which leaves that type without a
  // registration from here instead of registering a null.
  if (auto* presenter = dataPresenter.get()) builder.RegisterComponent(*presenter);
  if (auto* splash = splashView.get()) builder.RegisterComponent(*splash);
  if (auto* sounds = soundView.get()) builder.RegisterComponent(*sounds);
  builder.Register<Sound::SoundService>(Lifetime::Singleton)
      .As<Sound::ISoundService, Platform::DI::IDisposable>();
  builder.Register<IGNotification::IIGNotiManager, IGNotification::IGNotiManager>(Lifetime::Singleton);
  builder.Register<Localization::ILocalizatorService, Localization::LocalizatorService>(Lifetime::Singleton);
  builder.Register<SDK::Ad::IBannerService, SDK::Ad::BannerService>(Lifetime::Singleton);
  builder.Register<SDK::Ad::IInterstitialService, SDK::Ad::InterstitialService>(Lifetime::Singleton);
  builder.Register<SDK::Ad::IRewardedService, SDK::Ad::RewardedService>(Lifetime::Singleton);
  // Listed under the concrete type too, so it can be requested either as AdService or as
  // IAdService.
  builder.Register<SDK::Ad::AdService>(Lifetime::Singleton).As<SDK::Ad::AdService, SDK::Ad::IAdService, Platform::DI::IDisposable>();
  builder.Register<SDK::Rate::IRateMe, SDK::Rate::RateMe>(Lifetime::Singleton);
  // Registered as a tick entry besides its own interface, unlike the plain services around it.
  builder.Register<SDK::Amplitute::AmplituteFpsCounter>(Lifetime::Singleton)
      .As<SDK::Amplitute::IAmplituteFpsCounter, Platform::DI::ITickEntry>();
  builder.Register<SDK::Amplitute::IAmplituteService, SDK::Amplitute::AmplituteService>(Lifetime::Singleton);
  builder.Register<SDK::Firebase::FirebaseView>(Lifetime::Scoped);
  builder.Register<SDK::Firebase::IFirebaseService, SDK::Firebase::FirebaseService>(Lifetime::Singleton);
  builder.Register<SDK::Facebook::IFacebookService, SDK::Facebook::FacebookService>(Lifetime::Singleton);
  builder.Register<SDK::Appsflyer::AppsFlyerAdRevenueService>(Lifetime::Singleton)
      .As<SDK::Appsflyer::IAppsFlyerAdRevenueService, Platform::DI::IDisposable>();
  if (auto* connector = connectorService.get()) builder.RegisterComponent(*connector);
  if (auto* appsflyer = appsflyerService.get()) builder.RegisterComponent(*appsflyer);
  builder.Register<SDK::Notification::LocalNotiService>(Lifetime::Singleton)
      .As<SDK::Notification::ILocalNotiService, Platform::DI::IDisposable>();
  // Scoped, like FirebaseView above, whereas the neighbouring services are singletons: a child
  // scope can get its own instance instead of sharing the root's.
  builder.Register<SDK::Cloud::CloudService>(Lifetime::Scoped).As<SDK::Cloud::ICloudService, Platform::DI::IDisposable>();
  builder.Register<SDK::IAP::PurchaseLedger>(Lifetime::Singleton);
  builder.Register<SDK::IAP::IIAPService, SDK::IAP::IAPService>(Lifetime::Singleton);
  // Entry point rather than plain registration: its Start is what sets the start-up chain going.
  builder.RegisterEntryPoint<LoadInitilizer>(Lifetime::Singleton);
  builder.Register<Countdown::CountdownService>(Lifetime::Singleton);
  builder.Register<Countdown::CountdownPresenter>(Lifetime::Singleton);
}

}  // namespace Vorn::Game

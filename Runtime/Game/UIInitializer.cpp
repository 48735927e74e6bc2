/*
 * Collects the shell's components from the container at construction and starts them later, in one
 * pass. Since all of them are resolved before Initialize runs, a failed resolve shows up before
 * any component has been started.
 */
#include "Runtime/Game/UIInitializer.h"

#include "Runtime/Game/StartupStep.h"

namespace Vorn::Game {

UIInitializer::UIInitializer(Platform::DI::Resolver& r)
    : localizatorPresenter(r.Resolve<Localization::LocalizatorPresenter>()),
      iAPPresenter(r.Resolve<SDK::IAP::IAPPresenter>()),
      iGPresenter(r.Resolve<Component::IGNotification::IGPresenter>()),
      popupPresenter(r.Resolve<Component::Popup::PopupPresenter>()),
      mainMenuPresenter(r.Resolve<UI::Menus::MainMenu::MainMenuPresenter>()),
      currencyPresenter(r.Resolve<Resource::ResourcePresenter>()),
      successPresenter(r.Resolve<Component::Success::SuccessPresenter>()),
      failPresenter(r.Resolve<Component::Fail::FailPresenter>()),
      specializedAdService(r.Resolve<SDK::Ad::ISpecializedAdService>()),
      resourceSenderPresenter(r.Resolve<ResourceSender::ResourceSenderPresenter>()),
      removeBannerPresenter(r.Resolve<Component::RemoveBanner::RemoveBannerPresenter>()),
      focuserPresenter(r.Resolve<Component::Focuser::FocuserPresenter>()),
      countdownPresenter(r.Resolve<Component::Countdown::CountdownPresenter>()) {}

// Start order is set by these calls and differs from the resolve order: resourceSenderPresenter is
// resolved tenth but started first. No pointer is checked, so each resolve must have yielded an
// object.
void UIInitializer::Initialize() {
  PublishStartupStep(5, "pass_to_menu");
  resourceSenderPresenter->Initialize();
  specializedAdService->Initialize();
  localizatorPresenter->Initialize();
  iGPresenter->Initialize();
  popupPresenter->Initialize();
  mainMenuPresenter->Initialize();
  currencyPresenter->Initialize();
  iAPPresenter->Initialize();
  successPresenter->Initialize();
  failPresenter->Initialize();
  removeBannerPresenter->Initialize();
  focuserPresenter->Initialize();
  countdownPresenter->Initialize();
  // Reached only after all the calls above have returned; an exception from one of them skips the
  // later components and this step.
  PublishStartupStep(6, "pass_to_menu_completed");
}

}  // namespace Vorn::Game

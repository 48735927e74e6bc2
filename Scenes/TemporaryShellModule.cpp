/*
 * Binds the main menu, purchase and remove-banner presenters as singletons of the game's
 * container.
 */
#include "Scenes/TemporaryShellModule.h"

#include "Runtime/Game/Component/RemoveBanner/RemoveBannerPresenter.h"
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuPresenter.h"
#include "Runtime/SDK/IAP/IAPPresenter.h"

namespace Vorn::Scenes {

using Platform::DI::Lifetime;

// With the singleton lifetime, everything that resolves one of these from the container shares one
// presenter and its state.
void TemporaryShellModule::Register(Platform::DI::ContainerBuilder& builder) {
  builder.Register<Game::UI::Menus::MainMenu::MainMenuPresenter>(Lifetime::Singleton);
  builder.Register<SDK::IAP::IAPPresenter>(Lifetime::Singleton);
  builder.Register<Game::Component::RemoveBanner::RemoveBannerPresenter>(Lifetime::Singleton);
}

}  // namespace Vorn::Scenes

#include "Scenes/TemporaryShellModule.h"

#include "Runtime/Game/Component/RemoveBanner/RemoveBannerPresenter.h"
#include "Runtime/Game/Localization/LocalizatorPresenter.h"
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuPresenter.h"

namespace Vorn::Scenes {

using Platform::DI::Lifetime;

void TemporaryShellModule::Register(Platform::DI::ContainerBuilder& builder) {
  builder.Register<Game::Localization::LocalizatorPresenter>(Lifetime::Singleton);
  builder.Register<Game::UI::Menus::MainMenu::MainMenuPresenter>(Lifetime::Singleton);
  builder.Register<Game::Component::RemoveBanner::RemoveBannerPresenter>(Lifetime::Singleton);
}

}  // namespace Vorn::Scenes

#include "Scenes/TemporaryShellModule.h"

#include "Runtime/Game/Localization/LocalizatorPresenter.h"

namespace Vorn::Scenes {

using Platform::DI::Lifetime;

void TemporaryShellModule::Register(Platform::DI::ContainerBuilder& builder) {
  builder.Register<Game::Localization::LocalizatorPresenter>(Lifetime::Singleton);
}

}  // namespace Vorn::Scenes

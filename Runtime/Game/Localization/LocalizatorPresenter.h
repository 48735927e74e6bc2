#pragma once
// The presenter the game scene's initializer starts. For now the temporary one; this header becomes
// the real class when it lands.

#include "Runtime/Game/Localization/TemporaryLocalizatorPresenter.h"

namespace Vorn::Game::Localization {

using LocalizatorPresenter = TemporaryLocalizatorPresenter;

}  // namespace Vorn::Game::Localization

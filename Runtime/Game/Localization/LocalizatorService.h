#pragma once
// The language service callers name (its static Localize is used throughout). For now the temporary
// service; this header becomes the real class when it lands.

#include "Runtime/Game/Localization/TemporaryLocalizatorService.h"

namespace Vorn::Game::Localization {

using LocalizatorService = TemporaryLocalizatorService;

}  // namespace Vorn::Game::Localization

/*
 * An empty start, so running this presenter changes no text.
 */
#include "Runtime/Game/Localization/TemporaryLocalizatorPresenter.h"

namespace Vorn::Game::Localization {

void TemporaryLocalizatorPresenter::Initialize() {}

}  // namespace Vorn::Game::Localization

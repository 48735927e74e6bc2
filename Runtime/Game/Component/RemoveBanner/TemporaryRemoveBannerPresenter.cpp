/*
 * Provides an empty start step that leaves the strip's state unchanged.
 */
#include "Runtime/Game/Component/RemoveBanner/TemporaryRemoveBannerPresenter.h"

namespace Vorn::Game::Component::RemoveBanner {

void TemporaryRemoveBannerPresenter::Initialize() {}

}  // namespace Vorn::Game::Component::RemoveBanner

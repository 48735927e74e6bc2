#pragma once
// The remove-ads strip presenter the game scene's initializer starts. For now the temporary one; this
// header becomes the real class when it lands.

#include "Runtime/Game/Component/RemoveBanner/TemporaryRemoveBannerPresenter.h"

namespace Vorn::Game::Component::RemoveBanner {

using RemoveBannerPresenter = TemporaryRemoveBannerPresenter;

}  // namespace Vorn::Game::Component::RemoveBanner

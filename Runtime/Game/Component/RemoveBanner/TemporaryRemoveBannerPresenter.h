#pragma once
// Temporary presenter of the in-level remove-ads strip: its start does nothing; replaced by the real
// presenter.

namespace Vorn::Game::Component::RemoveBanner {

class TemporaryRemoveBannerPresenter {
 public:
  /// Does nothing: the strip is neither bound nor shown.
  void Initialize();
};

}  // namespace Vorn::Game::Component::RemoveBanner

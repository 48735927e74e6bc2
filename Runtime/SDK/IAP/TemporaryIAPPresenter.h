#pragma once
// Temporary purchase presenter: its start does nothing (no reward is ever granted), and it is replaced
// by the real presenter.

namespace Vorn::SDK::IAP {

class TemporaryIAPPresenter {
 public:
  /// Does nothing: no purchase message is subscribed.
  void Initialize();
};

}  // namespace Vorn::SDK::IAP

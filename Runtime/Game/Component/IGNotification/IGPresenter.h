#pragma once
// Hands the game scene's toast view to the root container's toast manager.

#include <memory>

#include "Runtime/Game/Component/IGNotification/IGNotiView.h"
#include "Runtime/Game/Component/IGNotification/IIGNotiManager.h"

namespace Vorn::Game::Component::IGNotification {

class IGPresenter {
 public:
  IGPresenter(std::shared_ptr<IGNotiView> view, std::shared_ptr<IIGNotiManager> manager)
      : iGNotiView(std::move(view)), iGNotiManager(std::move(manager)) {}

  /// Gives the manager an empty waiting list and the view.
  void Initialize();

 private:
  std::shared_ptr<IGNotiView> iGNotiView;
  std::shared_ptr<IIGNotiManager> iGNotiManager;
};

}  // namespace Vorn::Game::Component::IGNotification

#pragma once
// Drives the popups from the bus: registers every popup that announces itself, queues show requests
// by level, loads the scene of a scene popup that is asked for, and hides at once on request.

#include <memory>
#include <set>

#include "Platform/DI/Resolver.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Game/Component/Popup/IPopupService.h"
#include "Runtime/Game/Context/GameContext.h"

namespace Vorn::Game::Component::Popup {

class Popup;
class PopupView;

class PopupPresenter {
 public:
  PopupPresenter(std::shared_ptr<PopupView> popupView, std::shared_ptr<IPopupService> popupService,
                 Platform::DI::Resolver& resolver);
  ~PopupPresenter();
  PopupPresenter(const PopupPresenter&) = delete;
  PopupPresenter& operator=(const PopupPresenter&) = delete;

  /// Every popup below the view announces itself, then the presenter subscribes and so receives them.
  void Initialize();

  void AddPopup(Platform::Ref<Popup> popup);
  void OnShowPopup(Context::GameContext popupType);
  void OnHidePopup(Context::GameContext popupType);

 private:
  void OnLevelEnd(std::shared_ptr<Events::LevelEvents::OnLevelEnd> message);
  void LoadScenePopup(Context::GameContext popupType);

  std::shared_ptr<PopupView> popupView;
  std::shared_ptr<IPopupService> popupService;
  std::set<Context::GameContext> _loadingScenePopups;  // scene loads under way, one per type
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _subscribed = false;
};

}  // namespace Vorn::Game::Component::Popup

/*
 * Turns bus messages into calls on the popup service. A registering popup gets room for its level
 * in the service's lists and has its close buttons bound to the service's hide. A show request for
 * a registered type is queued at the level it registered with, while one for a type known only to
 * the view starts a scene load, after which the popup registers and asks again by itself. Hide
 * requests skip the queue.
 */
#include "Runtime/Game/Component/Popup/PopupPresenter.h"

#include <string>

#include "Platform/Scene/SceneObject.h"
#include "Runtime/Events/PopupEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Game/Component/Popup/Popup.h"
#include "Runtime/Game/Component/Popup/PopupTypeName.h"
#include "Runtime/Game/Component/Popup/PopupView.h"
#include "Runtime/Game/Component/Popup/ShowPopupCommand.h"
#include "Runtime/Utils/SceneUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Component::Popup {

using Context::GameContext;
using Events::LevelEvents;
using Events::PopupEvents;
using Events::VornBus;
using Utils::VornLogger;

namespace {

void WarnNotRegistered(GameContext popupType) {
  VornLogger::LogWarning("Popup of type " + PopupTypeName(popupType) + " is not registered.");
}

}  // namespace

PopupPresenter::PopupPresenter(std::shared_ptr<PopupView> view, std::shared_ptr<IPopupService> service,
                               Platform::DI::Resolver&)
    : popupView(std::move(view)), popupService(std::move(service)) {}

PopupPresenter::~PopupPresenter() {
  *_alive = false;
  // Without Initialize there are no subscriptions to end.
  if (!_subscribed) return;
  VornBus::Unsubscribe(this, &PopupPresenter::OnLevelEnd);
  VornBus::Unsubscribe(PopupEvents::SHOW_POPUP, this, &PopupPresenter::OnShowPopup);
  VornBus::Unsubscribe(PopupEvents::HIDE_POPUP, this, &PopupPresenter::OnHidePopup);
  VornBus::Unsubscribe(PopupEvents::ADD_POPUP, this, &PopupPresenter::AddPopup);
}

void PopupPresenter::Initialize() {
  // The search includes inactive objects, so popups that start hidden register too.
  for (Popup* popup : popupView->sceneObject()->GetAllInChildren<Popup>(true)) popup->Initialize();

  // The announcements above found no handler; the bus hands them over on the last subscription.
  _subscribed = true;
  VornBus::Subscribe(this, &PopupPresenter::OnLevelEnd);
  VornBus::Subscribe(PopupEvents::SHOW_POPUP, this, &PopupPresenter::OnShowPopup);
  VornBus::Subscribe(PopupEvents::HIDE_POPUP, this, &PopupPresenter::OnHidePopup);
  VornBus::Subscribe(PopupEvents::ADD_POPUP, this, &PopupPresenter::AddPopup);
}

void PopupPresenter::OnLevelEnd(std::shared_ptr<LevelEvents::OnLevelEnd>) {}

void PopupPresenter::AddPopup(Platform::Ref<Popup> popup) {
  if (!popup) return;
  const GameContext type = popup->PopupType();
  const int level = popup->Level();
  // The level is used as an index into both lists below, so a negative one is refused before
  // anything is changed.
  if (level < 0) {
    VornLogger::LogError("Popup of type " + PopupTypeName(type) + " has the negative level " + std::to_string(level) +
                         " and is not registered.");
    return;
  }

  // Both lists grow together because the service accepts only levels that both contain. With empty
  // lists, a popup of level 2 leaves each with three entries, for levels 0 to 2, and the new
  // levels start as not visible.
  CommandQueues& queues = popupService->CommandQueueLeveled();
  while (static_cast<int>(queues.size()) <= level) queues.emplace_back();
  std::vector<bool>& visible = popupService->IsPopupVisible();
  while (static_cast<int>(visible.size()) <= level) visible.push_back(false);

  PopupMap& popups = popupService->Popups();
  if (popups.count(type)) return;  // the first popup of a type keeps it
  popups[type] = PopupEntry(popup, level);

  // The click handlers live in the popup's bindings, so they hold the service weakly: a popup that
  // outlasts the service neither keeps it alive nor calls into it.
  std::weak_ptr<IPopupService> service = popupService;
  for (const auto& button : popup->closeButtons) {
    if (!button) continue;
    popup->AddBinding(Extensions::ButtonExtensions::AddObservableClickEvent(button.get(), [service, type, level] {
      if (auto alive = service.lock()) alive->HidePopup(type, level);
    }));
  }
}

void PopupPresenter::OnShowPopup(GameContext popupType) {
  PopupMap& popups = popupService->Popups();
  auto found = popups.find(popupType);
  if (found != popups.end()) {
    popupService->EnqueueCommand(
        std::make_shared<ShowPopupCommand>(popupType, popupService.get(), found->second.second));
    return;
  }
  LoadScenePopup(popupType);
}

void PopupPresenter::LoadScenePopup(GameContext popupType) {
  ScenePopupMap& asked = popupService->ScenePopups();
  // The entry stays until the popup is hidden, when the service takes from it the name of the
  // scene to unload. It also survives a failed load, so a later request goes straight to loading
  // again.
  if (!asked.count(popupType)) {
    const ScenePopupMap& known = popupView->ScenePopups();
    auto entry = known.find(popupType);
    if (entry == known.end()) {
      WarnNotRegistered(popupType);
      return;
    }
    asked[popupType] = entry->second;
  }
  // The popup asks to be shown once its scene starts, so one load answers every request made meanwhile.
  if (!_loadingScenePopups.insert(popupType).second) return;

  // The presenter owns the only strong reference, so this one expires with it and a load that ends
  // later leaves the destroyed set alone.
  std::weak_ptr<bool> alive = _alive;
  auto done = [this, alive, popupType] {
    if (alive.lock()) _loadingScenePopups.erase(popupType);
  };
  // Success and failure both clear the loading mark; if it stayed after a failure, later requests
  // for this type would be dropped.
  Utils::SceneUtils::LoadSceneAsync(asked[popupType].sceneName)
      .Subscribe([](const Utils::SceneUtils::Unit&) {},
                 [done](const Platform::Rx::Error& error) {
                   VornLogger::LogError("Failed to load scene: " + error.message);
                   done();
                 },
                 done);
}

void PopupPresenter::OnHidePopup(GameContext popupType) {
  PopupMap& popups = popupService->Popups();
  auto found = popups.find(popupType);
  if (found == popups.end()) {
    WarnNotRegistered(popupType);
    return;
  }
  popupService->HidePopup(popupType, found->second.second);
}

}  // namespace Vorn::Game::Component::Popup

/*
 * Connects the view's two buttons to the manager and listens for language changes on the bus.
 * Initialize sets up both kinds of link and Dispose undoes them, so the two methods must be kept
 * in step.
 */
#include "Levels/Sample/OstraSamplePresenter.h"

#include <utility>

#include "Runtime/Events/LocalizatorEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::OstraSample {

using Events::LocalizatorEvents;
using Events::VornBus;
using Extensions::ButtonExtensions;

OstraSamplePresenter::OstraSamplePresenter(OstraSampleView* view, std::shared_ptr<IOstraSampleManager> manager,
                                           std::shared_ptr<Localization::ILocalizatorService> localizator)
    : ostraSampleView(view), ostraSampleManager(std::move(manager)), localizatorService(std::move(localizator)) {}

void OstraSamplePresenter::Initialize() {
  OstraSampleView* view = ostraSampleView.get();
  if (view) {
    // The handlers capture their own shared pointer, so they keep the manager alive and do not
    // reach through the presenter.
    std::shared_ptr<IOstraSampleManager> manager = ostraSampleManager;
    _disposables.Add(ButtonExtensions::AddObservableClickEvent(
        view->SuccessBtn(), [manager] { manager->OnCloseBtnClicked(); }, true));
    _disposables.Add(ButtonExtensions::AddObservableClickEvent(
        view->FailBtn(), [manager] { manager->OnFailBtnClicked(); }, true));
  }
  // Outside the view check, so language changes are followed even without a view.
  VornBus::Subscribe(LocalizatorEvents::ON_CHANGE, this, &OstraSamplePresenter::SetText);
}

void OstraSamplePresenter::Dispose() {
  // Names the same event, object and method as the subscription in Initialize.
  VornBus::Unsubscribe(LocalizatorEvents::ON_CHANGE, this, &OstraSamplePresenter::SetText);
  _disposables.Dispose();
}

void OstraSamplePresenter::SetText() { Utils::VornLogger::Log("ostra sample SetText()"); }

}  // namespace Vorn::Game::Levels::OstraSample

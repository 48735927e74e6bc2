/*
 * Subscribes the view's own handlers directly on the bus, so events bypass the presenter; the view
 * removes those same two subscriptions when it is destroyed.
 */
#include "Runtime/Game/Component/Focuser/FocuserPresenter.h"

#include "Runtime/Events/FocuserEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Component::Focuser {

using Events::FocuserEvents;
using Events::VornBus;

void FocuserPresenter::Initialize() {
  VornBus::Subscribe(FocuserEvents::ON_FOCUSED, focuserView.get(), &FocuserView::OnFocused);
  VornBus::Subscribe(FocuserEvents::ON_UNFOCUSED, focuserView.get(), &FocuserView::OnUnfocused);
}

}  // namespace Vorn::Game::Component::Focuser

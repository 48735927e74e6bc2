/*
 * Clears the waiting list before handing over the view, so older texts never reach it.
 */
#include "Runtime/Game/Component/IGNotification/IGPresenter.h"

namespace Vorn::Game::Component::IGNotification {

void IGPresenter::Initialize() {
  iGNotiManager->SetMessageList({});
  iGNotiManager->SetIGNotiView(Platform::Ref<IGNotiView>(iGNotiView.get()));
}

}  // namespace Vorn::Game::Component::IGNotification

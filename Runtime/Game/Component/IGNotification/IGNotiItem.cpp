#include "Runtime/Game/Component/IGNotification/IGNotiItem.h"

#include "Platform/Scene/GameObject.h"

namespace Vorn::Game::Component::IGNotification {

void IGNotiItem::OnCompleteEvent() { gameObject()->SetActive(false); }

}  // namespace Vorn::Game::Component::IGNotification

/*
 * Switches the whole toast object off; the manager switches it on again for its next text.
 */
#include "Runtime/Game/Component/IGNotification/IGNotiItem.h"

#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Component::IGNotification {

void IGNotiItem::OnCompleteEvent() { sceneObject()->SetActive(false); }

}  // namespace Vorn::Game::Component::IGNotification

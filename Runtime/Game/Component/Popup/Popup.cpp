/*
 * Announces a popup on the bus and later takes it off the screen, by deactivating its object or
 * unloading its scene. A scene popup must publish its registration before its show request,
 * because the presenter answers a show request for an unregistered type by loading that type's
 * scene.
 */
#include "Runtime/Game/Component/Popup/Popup.h"

#include "Platform/Scene/SceneObject.h"
#include "Runtime/Events/PopupEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/SceneUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Component::Popup {

using Events::PopupEvents;
using Events::VornBus;

void Popup::Initialize() { VornBus::Publish(PopupEvents::ADD_POPUP, Platform::Ref<Popup>(this)); }

void Popup::Start() {
  if (!isScenePopup) return;
  Initialize();
  VornBus::Publish(PopupEvents::SHOW_POPUP, popupType);
}

void Popup::Hide(const std::string& sceneName) {
  // Without a scene name even a scene popup is only deactivated.
  if (!isScenePopup || sceneName.empty()) {
    sceneObject()->SetActive(false);
    return;
  }
  Utils::SceneUtils::UnloadSceneAsync(sceneName).Subscribe(
      [](const Utils::SceneUtils::Unit&) {},
      [](const Platform::Rx::Error& error) { Utils::VornLogger::LogError("Failed to load scene: " + error.message); });
}

void Popup::AddBinding(Platform::Rx::Disposable binding) { _disposables.Add(std::move(binding)); }

void Popup::Dispose() { _disposables.Clear(); }

void Popup::OnDestroyed() { Dispose(); }

}  // namespace Vorn::Game::Component::Popup

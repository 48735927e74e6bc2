#pragma once
// A modal panel on its root object, known by its popup type and shown at its popup level. A popup of
// the game scene registers itself when the presenter starts; a popup with a scene of its own registers
// and asks to be shown as soon as its scene has started.

#include <string>
#include <vector>

#include "Platform/Rx/Disposable.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Runtime/Game/Context/GameContext.h"

namespace Vorn::Game::Component::Popup {

class Popup : public Platform::Component {
 public:
  // Set by the scene builder.
  Context::GameContext popupType = Context::GameContext::None;
  int level = 0;  // counted from 0
  bool isScenePopup = false;
  std::vector<Platform::Ref<Platform::UI::Button>> closeButtons;

  Context::GameContext PopupType() const { return popupType; }
  int Level() const { return level; }
  bool IsScenePopup() const { return isScenePopup; }

  /// Publishes "popup_events.add_popup" with this popup.
  void Initialize();
  /// A scene popup registers itself and asks to be shown; a game-scene popup does nothing here.
  void Start() override;
  /// Deactivates the popup's object, or, for a scene popup given its scene name, unloads that scene.
  void Hide(const std::string& sceneName);
  /// Keeps a close-button binding until the popup is disposed or destroyed.
  void AddBinding(Platform::Rx::Disposable binding);
  /// Releases the close-button bindings.
  void Dispose();
  void OnDestroyed() override;

 private:
  Platform::Rx::CompositeDisposable _disposables;
};

}  // namespace Vorn::Game::Component::Popup

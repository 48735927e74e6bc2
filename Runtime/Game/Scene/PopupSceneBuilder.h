#pragma once
// Helps a popup scene's builder: makes the scene's root object carrying the popup (marked as living in
// a scene of its own) and the scene's container scope, to which the builder adds its views and buttons.

#include <string>
#include <vector>

#include "Platform/Scene/Scene.h"
#include "Runtime/Game/Component/Popup/Popup.h"
#include "Runtime/Game/Component/Popup/PopupLifeTimeScope.h"
#include "Runtime/Game/Context/GameContext.h"

namespace Vorn::Game::Scene {

struct PopupSceneRoot {
  Platform::SceneObject* root = nullptr;
  Component::Popup::Popup* popup = nullptr;
  Component::Popup::PopupLifeTimeScope* lifetimeScope = nullptr;
};

class PopupSceneBuilder {
 public:
  /// The root object `name` of `scene` with a scene popup of `popupType` at `level` and an empty scope;
  /// fill `popup->closeButtons` and `lifetimeScope->registerModules` before the builder returns.
  static PopupSceneRoot CreateRoot(Platform::Scene& scene, const std::string& name, Context::GameContext popupType,
                                   int level);
};

}  // namespace Vorn::Game::Scene

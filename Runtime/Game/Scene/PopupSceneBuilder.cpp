/*
 * Creates the named root object, attaches the popup and its scope, and returns plain pointers to
 * all three. Type, level and the scene flag are set here; buttons and modules are left to the
 * caller.
 */
#include "Runtime/Game/Scene/PopupSceneBuilder.h"

namespace Vorn::Game::Scene {

PopupSceneRoot PopupSceneBuilder::CreateRoot(Platform::Scene& scene, const std::string& name,
                                             Context::GameContext popupType, int level) {
  PopupSceneRoot made;
  made.root = scene.CreateSceneObject(name);
  made.popup = made.root->AddComponent<Component::Popup::Popup>();
  made.popup->popupType = popupType;
  made.popup->level = level;
  made.popup->isScenePopup = true;
  made.lifetimeScope = made.root->AddComponent<Component::Popup::PopupLifeTimeScope>();
  return made;
}

}  // namespace Vorn::Game::Scene

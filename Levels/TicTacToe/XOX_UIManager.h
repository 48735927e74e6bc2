#pragma once
// The symbol menu (O or X) and the board hint: a pick hides the menu, moves the camera to the board
// and, once it is there, shows the hint and starts the board.

#include "Platform/Scene/Component.h"
#include "Platform/UI/Button.h"

namespace Vorn::Game::Levels::ZQ::XOX {

class XOX_CameraSet;
class XOX_GameManager;

class XOX_UIManager : public Platform::Component {
 public:
  XOX_GameManager* gameManager = nullptr;
  XOX_CameraSet* cameraManager = nullptr;
  Platform::SceneObject* shapeSelectMenu = nullptr;
  Platform::SceneObject* tutorialObject2 = nullptr;
  Platform::UI::Button* xShapeButton = nullptr;
  Platform::UI::Button* oShapeButton = nullptr;

  void Start() override;
  /// The player picked `shapeNumber` (0 O, 1 X).
  void ShapeSelector(int shapeNumber);
  int ShapeNumber() const { return _shapeNumber; }

 private:
  int _shapeNumber = 0;
};

}  // namespace Vorn::Game::Levels::ZQ::XOX

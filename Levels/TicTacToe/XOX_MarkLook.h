#pragma once
// A cell's mark as it is seen: once the cell is taken and its hand has put the pen down on it (or is
// already done), the cell shows the taker's symbol, X or O, in the taker's colour, and keeps it.

#include <glm/glm.hpp>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Levels::ZQ::XOX {

class XOX_Node;
class XOX_NodeManager;

class XOX_MarkLook : public Platform::Component {
 public:
  XOX_Node* node = nullptr;
  XOX_NodeManager* nodeManager = nullptr;
  Platform::SceneObject* xMark = nullptr;
  Platform::SceneObject* oMark = nullptr;
  glm::vec4 playerColour{0, 0, 1, 1};
  glm::vec4 enemyColour{1, 0, 0, 1};

  void LateFrameStep() override;

 private:
  bool shown = false;
};

}  // namespace Vorn::Game::Levels::ZQ::XOX

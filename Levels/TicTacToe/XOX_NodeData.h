#pragma once
// The state of one board cell: its id, whether it is taken and by whom.

#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"

namespace Vorn::Game::Levels::ZQ::XOX {

struct XOX_NodeData {
  int nodeNumber = 0;   // unique per cell
  bool isChange = false;  // the cell is taken
  bool playerOrNPC = false;  // taken by the player (true) or the opponent (false)
  bool isReadyToPlay = false;  // a hand is moving
  Platform::Ref<Platform::Transform> nodeTransform;  // the cell's transform, set when the cell starts
};

}  // namespace Vorn::Game::Levels::ZQ::XOX

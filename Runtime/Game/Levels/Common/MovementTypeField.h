#pragma once
// Reads a drag's movement type from a level data file: one of the texts "XY", "XZ", "YZ", "YX", "ZX", "ZY".

#include "Runtime/Game/Component/Drag/DragMovement.h"
#include "Runtime/Game/Levels/Common/DataField.h"

namespace Vorn::Game::Levels::Common {

Component::Drag::DragMovement::MovementType ReadMovementType(const DataField& field);

}  // namespace Vorn::Game::Levels::Common

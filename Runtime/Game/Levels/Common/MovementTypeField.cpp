/*
 * Turns the field's text into the enum through its place in a name table. The match is exact, so
 * case and spaces count.
 */
#include "Runtime/Game/Levels/Common/MovementTypeField.h"

namespace Vorn::Game::Levels::Common {

Component::Drag::DragMovement::MovementType ReadMovementType(const DataField& field) {
  using MovementType = Component::Drag::DragMovement::MovementType;
  // The order must follow the enumerators' values: "YZ" at index 2 becomes the value 2.
  static const char* const names[] = {"XY", "XZ", "YZ", "YX", "ZX", "ZY"};
  const std::string text = field.Text();
  for (int i = 0; i < 6; ++i) {
    if (text == names[i]) return static_cast<MovementType>(i);
  }
  field.Fail("must be one of XY, XZ, YZ, YX, ZX, ZY");
}

}  // namespace Vorn::Game::Levels::Common

#pragma once
// An axis of rotation (kept on the sweeping bar, which turns by its animation).

namespace Vorn::Game::Levels::ZQ::CircleJump {

enum class RotationAxis { X = 0, Y = 1, Z = 2 };

}  // namespace Vorn::Game::Levels::ZQ::CircleJump

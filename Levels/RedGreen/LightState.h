#pragma once
// The light of the red-green level.

namespace Vorn::Game::Levels::RedGreenLight {

enum class LightState { Red = 0, ReadyToRed = 1, Green = 2 };

}  // namespace Vorn::Game::Levels::RedGreenLight

#pragma once
// The two locomotion poses a runner's animator is switched between by code.

namespace Vorn::Game::Levels::RedGreenLight {

enum class AnimationType { Run = 0, Idle = 1 };

}  // namespace Vorn::Game::Levels::RedGreenLight

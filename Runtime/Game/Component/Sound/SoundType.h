#pragma once
// Whether a sound item is an effect or a music track.

namespace Vorn::Game::Component::Sound {

enum class SoundType {
  Sound = 0,
  Music = 1,
};

}  // namespace Vorn::Game::Component::Sound

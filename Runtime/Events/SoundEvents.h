#pragma once
// Topics of the sound service.
#include <tuple>

#include "Runtime/Events/Topic.h"
#include "Runtime/Game/Component/Sound/WhichSound.h"

namespace Vorn::Events {

struct SoundEvents {
  SoundEvents() = delete;
  static constexpr Topic<Game::Component::Sound::WhichSound> PLAY{"sound_events.play"};
  // (sound, seconds before the same sound may play again)
  static constexpr Topic<std::tuple<Game::Component::Sound::WhichSound, float>> PLAY_SERIES{"sound_events.play_series"};
  static constexpr Topic<Game::Component::Sound::WhichSound> STOP{"sound_events.stop"};
  static constexpr Topic<> STOP_ALL{"sound_events.stop_all"};
  static constexpr Topic<> MUTE_ALL{"sound_events.mute_all"};
  static constexpr Topic<> UNMUTE_ALL{"sound_events.unmute_all"};
};

}  // namespace Vorn::Events

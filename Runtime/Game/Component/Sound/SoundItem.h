#pragma once
// One sound as defined on the sound object (clip, kind, loop flag, volume, number of copies), and also
// one runtime copy of it with its own audio source.

#include <memory>
#include <string>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Component/Sound/SoundType.h"
#include "Runtime/Game/Component/Sound/WhichSound.h"

namespace Vorn::Game::Component::Sound {

struct SoundItem {
  std::string name;  // a label
  WhichSound soundName = WhichSound::Button;
  SoundType soundType = SoundType::Sound;
  int soundAmount = 1;  // number of copies
  std::shared_ptr<Platform::AudioClip> sound;
  Platform::Ref<Platform::AudioSource> soundSrc;  // runtime copies only
  bool isLoop = false;
  float volume = 1;
};

}  // namespace Vorn::Game::Component::Sound

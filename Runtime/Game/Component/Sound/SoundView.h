#pragma once
// The sound object of the first scene: holds the definition of every sound of the game. The sound
// service adds the audio sources of all copies to this object.

#include <string>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Runtime/Game/Component/Sound/SoundItem.h"

namespace Vorn::Game::Component::Sound {

class SoundView : public Platform::Component {
 public:
  /// The resource the first scene takes its sound definitions from.
  static constexpr const char* kResource = "Sounds";

  /// The definitions, in the order the pools are built.
  std::vector<SoundItem> sounds;

  /// Replaces `sounds` with the definitions of a data resource. On a missing or malformed resource
  /// writes an error line, leaves `sounds` as it was and returns false.
  bool LoadSounds(const std::string& resource = kResource);

  /// Reads definitions from JSON text: an array of objects with "name", "soundName" (a sound id's
  /// name), "soundType" ("Sound" or "Music"), "soundAmount", "clip", "length" (seconds), "isLoop" and
  /// "volume". False, with `out` untouched and the reason in `error`, when the text is not such a list.
  static bool FromJson(const std::string& text, std::vector<SoundItem>& out, std::string& error);
};

}  // namespace Vorn::Game::Component::Sound

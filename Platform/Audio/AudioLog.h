#pragma once
// What the audio sources were asked to do, in order, so tests can read what sounded. Nothing is
// played for real; every Play, PlayOneShot, Stop, Pause, UnPause and natural end is written here
// (the most recent thousand or so are kept).

#include <string>
#include <vector>

#include "Platform/Scene/Ref.h"

namespace Platform {

class AudioSource;

enum class AudioAction { Play, PlayOneShot, Stop, Pause, UnPause, End };

struct AudioEntry {
  AudioAction action;
  std::string clip;           // the clip's name ("" when the source had none)
  Ref<AudioSource> source;    // empty once the source is destroyed
  double time = 0;            // unscaled time of the frame
  float volume = 1;           // the source's volume (times the one-shot scale) at that moment
  bool mute = false;          // whether the source was muted at that moment
};

class AudioLog {
 public:
  static const std::vector<AudioEntry>& Entries();
  static void Record(AudioEntry entry);
  static void Clear();

  /// Entries of one action, optionally only for one clip name.
  static std::vector<AudioEntry> Of(AudioAction action, const std::string& clip = {});
  /// How many times a clip was started (Play and PlayOneShot).
  static int PlayCount(const std::string& clip);
};

}  // namespace Platform

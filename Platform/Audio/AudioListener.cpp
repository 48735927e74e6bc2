/*
 * Keeps one volume and one pause flag for the whole program in a function-local static, so the
 * values belong to no particular listener component and outlive them.
 */
#include "Platform/Audio/AudioListener.h"

#include <algorithm>

namespace Platform {
namespace {

struct ListenerState {
  float volume = 1;
  bool paused = false;
};

ListenerState& L() {
  static ListenerState state;
  return state;
}

}  // namespace

float AudioListener::volume() { return L().volume; }
void AudioListener::SetVolume(float value) { L().volume = std::clamp(value, 0.0f, 1.0f); }
bool AudioListener::pause() { return L().paused; }
void AudioListener::SetPause(bool value) { L().paused = value; }
void AudioListener::ResetState() { L() = ListenerState{}; }

}  // namespace Platform

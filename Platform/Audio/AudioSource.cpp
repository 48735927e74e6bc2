/*
 * Simulates playback by moving positions forward once per frame and logging what was asked. The
 * flags, the clip position and the one-shot list are the whole state: requests change it,
 * FrameStep advances it. Pausing leaves the positions alone, which is how UnPause continues from
 * the same point. Halt resets that state silently, and Stop is Halt plus a log entry.
 */
#include "Platform/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioLog.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Time/Time.h"

namespace Platform {

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
  if (value == currentClip) return;
  Halt();
  currentClip = std::move(value);
}

void AudioSource::SetVolume(float value) { sourceVolume = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::SetTime(float seconds) {
  const float length = currentClip ? currentClip->length : 0.0f;
  position = std::clamp(seconds, 0.0f, length);
}

bool AudioSource::isPlaying() const { return !paused && (playing || !oneShots.empty()); }

void AudioSource::Record(AudioAction action, const std::string& clipName, float volumeScale) {
  AudioLog::Record({action, clipName, Ref<AudioSource>(this), Time::unscaledTime(),
                    sourceVolume * volumeScale, muted});
}

bool AudioSource::CanPlay() const {
  if (isActiveAndEnabled()) return true;
  Log::Warning("Cannot play a disabled audio source on '" + name() + "'");
  return false;
}

void AudioSource::Play() {
  if (!currentClip || !CanPlay()) return;
  playing = true;
  paused = false;
  position = 0;
  // FrameStep skips this frame, so the time that passed before the start is not counted as
  // playback.
  startedFrame = Time::frameCount();
  Record(AudioAction::Play, currentClip->name);
}

void AudioSource::Stop() {
  Halt();
  Record(AudioAction::Stop, currentClip ? currentClip->name : "");
}

void AudioSource::Halt() {
  playing = false;
  paused = false;
  position = 0;
  oneShots.clear();
}

void AudioSource::Pause() {
  if (paused || (!playing && oneShots.empty())) return;
  paused = true;
  Record(AudioAction::Pause, currentClip ? currentClip->name : "");
}

void AudioSource::UnPause() {
  if (!paused) return;
  paused = false;
  Record(AudioAction::UnPause, currentClip ? currentClip->name : "");
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot || !CanPlay()) return;
  // Copied first, because the push below moves the pointer away and leaves it null.
  const std::string clipName = oneShot->name;
  oneShots.push_back({std::move(oneShot), 0});
  // Also resumes a clip that was paused, without an UnPause entry.
  paused = false;
  startedFrame = Time::frameCount();
  Record(AudioAction::PlayOneShot, clipName, volumeScale);
}

void AudioSource::OnActivated() {
  if (playWhenEnabled && currentClip) Play();
}

void AudioSource::OnDeactivated() {
  if (playing || paused || !oneShots.empty()) Stop();
}

void AudioSource::FrameStep() {
  if (paused || AudioListener::pause() || Time::frameCount() == startedFrame) return;
  const float step = Time::unscaledDeltaTime() * sourcePitch;

  for (auto& voice : oneShots) voice.position += step;
  // One-shots drop out at their end without an End entry; that entry is written for the main clip
  // alone.
  oneShots.erase(std::remove_if(oneShots.begin(), oneShots.end(),
                                [](const Voice& v) { return v.position >= v.clip->length; }),
                 oneShots.end());

  if (!playing) return;
  position += step;
  // The clip is non-null here: Play requires one, and SetClip halts playback before replacing it.
  const float length = currentClip->length;
  if (position < length) return;
  // Keeps the overshoot when looping: with length 2, position 1.9 and step 0.3 give 2.2, which
  // wraps to 0.2. A zero-length clip ends instead, as fmod by zero would give NaN.
  if (looping && length > 0) {
    position = std::fmod(position, length);
  } else {
    playing = false;
    position = 0;
    Record(AudioAction::End, currentClip->name);
  }
}

}  // namespace Platform

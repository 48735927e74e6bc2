#pragma once
// Plays a clip on its object. Headless: nothing sounds, but the playback position advances in
// unscaled time (times the pitch) from the frame after Play, a non-looping clip stops by itself at
// its end, and every request is written to AudioLog. Disabling the source stops it; enabling it
// plays the clip again when playWhenActivated is set.

#include <memory>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioLog.h"
#include "Platform/Scene/Component.h"

namespace Platform {

class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return currentClip; }
  /// Changing the clip silences what is playing (not recorded as a Stop).
  void SetClip(std::shared_ptr<AudioClip> value);

  float volume() const { return sourceVolume; }
  /// Clamped to [0, 1].
  void SetVolume(float value);
  float pitch() const { return sourcePitch; }
  void SetPitch(float value) { sourcePitch = value; }
  bool loop() const { return looping; }
  void SetLoop(bool value) { looping = value; }
  bool mute() const { return muted; }
  void SetMute(bool value) { muted = value; }
  bool playWhenActivated() const { return playWhenEnabled; }
  void SetPlayWhenActivated(bool value) { playWhenEnabled = value; }
  float dopplerLevel() const { return doppler; }
  void SetDopplerLevel(float value) { doppler = value; }

  /// Playback position of the clip in seconds.
  float time() const { return position; }
  /// Clamped to [0, clip length].
  void SetTime(float seconds);

  /// True while the clip (or a one-shot) plays; false while paused.
  bool isPlaying() const;
  bool isPaused() const { return paused; }

  /// Plays the clip from the start (restarts it when it already plays). Nothing without a clip;
  /// a disabled source or one on an inactive object writes a warning and stays silent.
  void Play();
  /// Stops the clip and every one-shot; the position goes back to 0. Recorded even when silent.
  void Stop();
  void Pause();
  void UnPause();
  /// Plays `oneShot` once over whatever plays, at volume × `volumeScale`; leaves clip() alone.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);

  void OnActivated() override;
  void OnDeactivated() override;
  void FrameStep() override;

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    float position = 0;
  };

  bool CanPlay() const;
  void Halt();
  void Record(AudioAction action, const std::string& clipName, float volumeScale = 1);

  std::shared_ptr<AudioClip> currentClip;
  float sourceVolume = 1;
  float sourcePitch = 1;
  bool looping = false;
  bool muted = false;
  bool playWhenEnabled = true;
  float doppler = 1;

  bool playing = false;
  bool paused = false;
  float position = 0;
  std::vector<Voice> oneShots;
  long startedFrame = -1;  // the frame of the last start: playback counts from the next frame
};

}  // namespace Platform

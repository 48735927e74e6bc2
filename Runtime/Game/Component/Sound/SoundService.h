#pragma once
// Plays every sound effect and music track of the game, driven only by the sound topics of the bus.
// Each defined sound gets a small pool of audio sources on the sound object, played in turn, so quick
// repeats of one sound overlap instead of cutting each other off. Nothing plays while the player has
// switched sound off. One instance lives in the root container.

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "Platform/DI/EntryPoints.h"
#include "Platform/DI/Resolver.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Component/Sound/ISoundService.h"
#include "Runtime/Game/Component/Sound/SoundItem.h"
#include "Runtime/Game/Component/Sound/SoundView.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Game::Component::Sound {

class SoundService : public ISoundService, public Platform::DI::IDisposable {
 public:
  /// The copies of one sound and the index of the copy to play next.
  struct SoundItemGroup {
    int sira = 0;
    std::vector<SoundItem> soundItems;
  };

  /// A series timer with its ready flag (kept for tools; the service itself does not use it).
  struct SeriesData {
    Utils::DelayTask cor;
    bool isReadyForNext = false;
  };

  /// Takes the sound object registered in the container.
  explicit SoundService(Platform::DI::Resolver& resolver);
  explicit SoundService(SoundView& view);
  ~SoundService() override;
  SoundService(const SoundService&) = delete;
  SoundService& operator=(const SoundService&) = delete;

  void Initialize(std::function<void(bool)> loadCallback) override;

  /// Sets every music copy back to its defined volume.
  void ChangeMusicVolume();

  /// Cancels a pool build still waiting and leaves the sound topics. The sources stay on the sound object.
  void Dispose() override;

 private:
  void Play(WhichSound sound);
  void OnPlaySeries(std::tuple<WhichSound, float> request);
  void PlaySeries(WhichSound sound, float seconds);
  void Stop(WhichSound sound);
  void StopAll();
  void MuteAll();
  void UnMuteAll();

  /// Adds the copies of every definition to the sound object; throws at a definition it cannot build.
  void BuildPools();
  void Subscribe();
  void Unsubscribe();
  /// Calls `fn(source)` for every copy of every sound whose source still exists.
  template <class F>
  void ForEachSource(F fn);

  Platform::Ref<SoundView> soundView;
  std::map<WhichSound, SoundItemGroup> _soundDict;
  // Shared with the series timers, so a timer that ends after the service is gone touches nothing.
  std::shared_ptr<std::map<WhichSound, bool>> _isSeriesSoundReady;
  Utils::DelayTask delayTask;
  std::function<void(bool)> _loadCallback;
  Platform::Rx::CompositeDisposable _disposables;
  int subscriptions = 0;  // Initialize calls whose topic subscriptions are still held
};

}  // namespace Vorn::Game::Component::Sound

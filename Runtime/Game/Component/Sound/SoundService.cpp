/*
 * Turns sound topics into calls on pools of audio sources. Initialize subscribes first and builds
 * the pools later on the main thread, so a play request arriving in between finds no pool and is
 * dropped. Play walks a pool in turn, and PlaySeries puts a ready flag per sound in front of Play
 * to space out repeats. Stopping and muting reach the sources whatever the saved sound setting
 * says. Dispose cancels a waiting build and leaves the topics; the destructor calls it too, so it
 * has to bear a second run.
 */
#include "Runtime/Game/Component/Sound/SoundService.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "Platform/Async/MainThread.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Scene/SceneObject.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/Sound/WhichSoundNames.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Component::Sound {

using Events::SoundEvents;
using Events::VornBus;
using Platform::AudioSource;
namespace Rx = Platform::Rx;

namespace {

bool SoundOpen() { return Data::DataView::Data().IsSoundOpen; }

// Gives error messages a text for any id: one without a name appears as its number.
std::string NameOf(WhichSound sound) {
  const auto name = ToString(sound);
  return name.empty() ? std::to_string(static_cast<int>(sound)) : std::string(name);
}

}  // namespace

SoundService::SoundService(Platform::DI::Resolver& resolver) : SoundService(*resolver.Resolve<SoundView>()) {}

SoundService::SoundService(SoundView& view)
    : soundView(&view), _isSeriesSoundReady(std::make_shared<std::map<WhichSound, bool>>()) {}

SoundService::~SoundService() { Dispose(); }

void SoundService::Initialize(std::function<void(bool)> loadCallback) {
  _loadCallback = std::move(loadCallback);
  Subscribe();

  // The pools are built at the next drain of the main-thread queue, unless disposed before.
  auto build = Rx::Observable<Rx::Unit>::Create([this](std::shared_ptr<Rx::Observer<Rx::Unit>> observer) {
    // The posted job can outlive the subscription and the service. The flag is shared with it, so
    // after disposal it can see that it must quit before it touches this.
    auto cancelled = std::make_shared<bool>(false);
    Platform::MainThread::Post([this, observer, cancelled] {
      if (*cancelled) return;
      // A failed build becomes the stream's error, which is logged and reported as false, instead
      // of an exception escaping into the main-thread queue.
      try {
        BuildPools();
      } catch (const std::exception& e) {
        observer->onError(Rx::Error{e.what()});
        return;
      }
      observer->onNext(Rx::Unit{});
      observer->onCompleted();
    });
    return Rx::Disposable([cancelled] { *cancelled = true; });
  });

  _disposables.Add(build.Subscribe(
      [](const Rx::Unit&) {},
      [this](const Rx::Error& error) {
        Utils::VornLogger::LogError("Sound Initialization error: " + error.message);
        if (_loadCallback) _loadCallback(false);
      },
      [this] {
        if (_loadCallback) _loadCallback(true);
      }));
}

void SoundService::BuildPools() {
  SoundView* view = soundView.get();
  // The sound object may have been destroyed between Initialize and the moment this job runs.
  if (!view) throw std::runtime_error("the sound object is gone");
  Platform::SceneObject* owner = view->sceneObject();
  for (const SoundItem& definition : view->sounds) {
    // Play and Stop find a pool by its id alone, so an id can have only one definition.
    if (_soundDict.count(definition.soundName)) {
      throw std::runtime_error("the sound " + NameOf(definition.soundName) + " is defined twice");
    }
    // Zero is allowed and gives an empty pool; only a negative number is refused.
    if (definition.soundAmount < 0) {
      throw std::runtime_error("the sound " + NameOf(definition.soundName) + " has a negative number of copies");
    }
    SoundItemGroup group;
    for (int i = 0; i < definition.soundAmount; ++i) {
      SoundItem copy = definition;
      auto* source = owner->AddComponent<AudioSource>();
      // Keeps the copy silent until Play picks it, even when its object becomes active.
      source->SetPlayWhenActivated(false);
      source->SetClip(definition.sound);
      source->SetLoop(definition.isLoop);
      source->SetVolume(definition.volume);
      source->SetDopplerLevel(0);
      copy.soundSrc = source;
      group.soundItems.push_back(std::move(copy));
    }
    _soundDict.emplace(definition.soundName, std::move(group));
    (*_isSeriesSoundReady)[definition.soundName] = true;
  }
}

void SoundService::Play(WhichSound sound) {
  // The setting is read at each request, so switching sound off affects the next request; a sound
  // already running is not stopped here.
  if (!SoundOpen()) return;
  const auto found = _soundDict.find(sound);
  if (found == _soundDict.end()) return;
  SoundItemGroup& group = found->second;
  const int count = static_cast<int>(group.soundItems.size());
  if (count == 0) return;  // defined without copies: nothing to play
  if (group.sira >= count) group.sira = 0;
  SoundItem& copy = group.soundItems[group.sira];
  // A copy whose source is gone is skipped, but the index below still moves on, so the next
  // request reaches another copy if there is one.
  if (AudioSource* source = copy.soundSrc.get()) {
    source->SetVolume(copy.volume);
    source->Play();
  }
  // With 3 copies the index runs 0, 1, 2, 0, so the fourth request comes back to the first copy.
  group.sira = (group.sira + 1) % count;
}

void SoundService::OnPlaySeries(std::tuple<WhichSound, float> request) {
  PlaySeries(std::get<0>(request), std::get<1>(request));
}

// Spaces out repeats of one sound; a request that comes too early is dropped, not delayed. With
// 0.15 seconds, requests at 0, 0.1 and 0.2 play at 0 and 0.2. Each sound has its own flag, so one
// series does not hold up another.
void SoundService::PlaySeries(WhichSound sound, float seconds) {
  if (!SoundOpen()) return;
  auto& ready = *_isSeriesSoundReady;
  const auto entry = ready.find(sound);
  // No entry means that the sound has no pool yet; false means that its interval is still running.
  if (entry == ready.end() || !entry->second) return;
  Play(sound);
  entry->second = false;
  std::weak_ptr<std::map<WhichSound, bool>> weak = _isSeriesSoundReady;
  delayTask = Utils::TimerUtils::Delay(seconds, Utils::FrameStage::FrameUpdate, Utils::TimeKind::ScaledTime)
                  .OnComplete([weak, sound] {
                    if (auto flags = weak.lock()) (*flags)[sound] = true;
                  });
}

void SoundService::Stop(WhichSound sound) {
  const auto found = _soundDict.find(sound);
  if (found == _soundDict.end()) return;
  // Every copy: a sound played several times in a row sounds on more than one source.
  for (SoundItem& copy : found->second.soundItems) {
    if (AudioSource* source = copy.soundSrc.get()) source->Stop();
  }
}

// The body can stay out of the header because the uses of this private template are all below in
// this source. The copy is passed along with its source for callers that need its kind or defined
// volume.
template <class F>
void SoundService::ForEachSource(F fn) {
  for (auto& [sound, group] : _soundDict) {
    for (SoundItem& copy : group.soundItems) {
      if (AudioSource* source = copy.soundSrc.get()) fn(*source, copy);
    }
  }
}

void SoundService::StopAll() {
  ForEachSource([](AudioSource& source, const SoundItem&) { source.Stop(); });
}

void SoundService::MuteAll() {
  ForEachSource([](AudioSource& source, const SoundItem&) { source.SetMute(true); });
}

void SoundService::UnMuteAll() {
  ForEachSource([](AudioSource& source, const SoundItem&) { source.SetMute(false); });
}

void SoundService::ChangeMusicVolume() {
  ForEachSource([](AudioSource& source, const SoundItem& copy) {
    if (copy.soundType == SoundType::Music) source.SetVolume(copy.volume);
  });
}

// These topics and handlers must match Unsubscribe one for one; a handler left out there would
// stay on the bus with a dangling this.
void SoundService::Subscribe() {
  VornBus::Subscribe(SoundEvents::PLAY, this, &SoundService::Play);
  VornBus::Subscribe(SoundEvents::PLAY_SERIES, this, &SoundService::OnPlaySeries);
  VornBus::Subscribe(SoundEvents::STOP, this, &SoundService::Stop);
  VornBus::Subscribe(SoundEvents::STOP_ALL, this, &SoundService::StopAll);
  VornBus::Subscribe(SoundEvents::MUTE_ALL, this, &SoundService::MuteAll);
  VornBus::Subscribe(SoundEvents::UNMUTE_ALL, this, &SoundService::UnMuteAll);
  ++subscriptions;
}

// Undoes one round of subscriptions per Initialize call. At zero the loop does nothing, which lets
// the destructor run Dispose again.
void SoundService::Unsubscribe() {
  for (; subscriptions > 0; --subscriptions) {
    VornBus::Unsubscribe(SoundEvents::PLAY, this, &SoundService::Play);
    VornBus::Unsubscribe(SoundEvents::PLAY_SERIES, this, &SoundService::OnPlaySeries);
    VornBus::Unsubscribe(SoundEvents::STOP, this, &SoundService::Stop);
    VornBus::Unsubscribe(SoundEvents::STOP_ALL, this, &SoundService::StopAll);
    VornBus::Unsubscribe(SoundEvents::MUTE_ALL, this, &SoundService::MuteAll);
    VornBus::Unsubscribe(SoundEvents::UNMUTE_ALL, this, &SoundService::UnMuteAll);
  }
}

void SoundService::Dispose() {
  _disposables.Dispose();
  Unsubscribe();
}

}  // namespace Vorn::Game::Component::Sound

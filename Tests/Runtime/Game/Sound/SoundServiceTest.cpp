/*
 * Checks the sound service by publishing on the sound topics and reading the audio log and the
 * state of the sources. The service turns the definitions in a view into pools of audio sources
 * one frame after Initialize, so most tests go through Start, which also runs that frame. The
 * tests name sources by their index, which follows the order and copy counts of the list in SetUp.
 * Bus, log, listener, clock and player data are static and are reset before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Async/MainThread.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioLog.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/Sound/SoundService.h"
#include "Runtime/Game/Component/Sound/SoundView.h"

using namespace Vorn::Game::Component::Sound;
using Platform::AudioAction;
using Platform::AudioLog;
using Platform::AudioSource;
using Platform::Player;
using Vorn::Events::SoundEvents;
using Vorn::Events::VornBus;
namespace Log = Platform::Log;

namespace {

// Builds a definition with a clip of 5 s, so a sound that was just started counts as playing when
// a test looks at it.
SoundItem Def(WhichSound id, int copies, const std::string& clip, bool loop = false, float volume = 1,
              SoundType type = SoundType::Sound) {
  SoundItem item;
  item.name = clip;
  item.soundName = id;
  item.soundType = type;
  item.soundAmount = copies;
  item.sound = Platform::AudioClip::Create(clip, 5.0f);
  item.isLoop = loop;
  item.volume = volume;
  return item;
}

class SoundServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    // Frames of 0.05 s are what the one frame of lateness in the series test is measured by.
    Player::SetFrameDelta(0.05f);
    view = Platform::SceneLoader::CreateSceneObject("Sounds")->AddComponent<SoundView>();
    // The copies add up to 3 + 2 + 1 + 1 = 7 sources. A change to the order or the counts shifts
    // the indices used throughout the tests.
    view->sounds = {
        Def(WhichSound::GunFire, 3, "gun"),          // sources 0..2
        Def(WhichSound::Run, 2, "run", true),         // sources 3..4
        Def(WhichSound::CoinArrive, 1, "coin", false, 0.5f),  // source 5
        Def(WhichSound::DayNightBack, 1, "music", true, 0.4f, SoundType::Music),  // source 6
    };
  }
  void TearDown() override {
    // The service was built on the view, so it is destroyed before the player and the bus are
    // reset.
    service.reset();
    Reset();
  }
  static void Reset() {
    Player::Reset();
    Platform::MainThread::Clear();
    VornBus::ResetForTests();
    AudioLog::Clear();
    Platform::AudioListener::ResetState();
    Vorn::Data::DataView::Clear();
  }

  /// Starts the service and lets the pools build.
  void Start() {
    service = std::make_unique<SoundService>(*view);
    service->Initialize([this](bool ok) { results.push_back(ok); });
    // The pools are built on the next frame; without this step there would be no sources and plays
    // would be dropped.
    Player::Step();
  }

  // Looked up anew on each call, since the list is empty until the pools are built.
  std::vector<AudioSource*> Sources() const { return view->sceneObject()->GetAll<AudioSource>(); }

  /// Indices into Sources() of the sources that were started, in order.
  std::vector<int> PlayedSources() const {
    // Matches each logged play to its source by address. Three gun copies played four times give
    // 0, 1, 2, 0.
    const auto sources = Sources();
    std::vector<int> played;
    for (const auto& entry : AudioLog::Of(AudioAction::Play)) {
      for (int i = 0; i < static_cast<int>(sources.size()); ++i) {
        if (entry.source.get() == sources[i]) played.push_back(i);
      }
    }
    return played;
  }

  SoundView* view = nullptr;
  std::unique_ptr<SoundService> service;
  std::vector<bool> results;
};

TEST_F(SoundServiceTest, InitializeBuildsThePoolsOnTheNextFrameAndCallsBackOnce) {
  service = std::make_unique<SoundService>(*view);
  service->Initialize([this](bool ok) { results.push_back(ok); });
  VornBus::Publish(SoundEvents::PLAY, WhichSound::GunFire);  // before the pools: silent, not kept
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(Sources().empty());

  Player::RunFor(1);
  // Twenty frames have passed, and a single result shows that the callback isn't repeated. The
  // early play request is not made up for either, as the count of gun plays below stays 0.
  EXPECT_EQ(results, std::vector<bool>{true});
  const auto sources = Sources();
  ASSERT_EQ(sources.size(), 7u);
  EXPECT_EQ(AudioLog::PlayCount("gun"), 0);
  for (auto* source : sources) {
    // The sources must not start by themselves when they are activated; only a request may make
    // them sound.
    EXPECT_FALSE(source->playWhenActivated());
    EXPECT_EQ(source->dopplerLevel(), 0);
  }
  EXPECT_TRUE(sources[3]->loop());
  EXPECT_FLOAT_EQ(sources[5]->volume(), 0.5f);
  EXPECT_EQ(sources[6]->clip()->name, "music");
}

TEST_F(SoundServiceTest, ADuplicateDefinitionFailsTheBuildAndKeepsTheSoundsBeforeIt) {
  // Put between gun and run. The build stops at the repeated id, so the gun pool made before it
  // works while run and everything after it is missing, and the callback gets false.
  view->sounds.insert(view->sounds.begin() + 1, Def(WhichSound::GunFire, 1, "gun again"));
  Log::Capture log;
  Start();
  Player::RunFor(0.5);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(log.Count(Log::Level::Error, "Sound Initialization error: "), 1);

  VornBus::Publish(SoundEvents::PLAY, WhichSound::GunFire);
  VornBus::Publish(SoundEvents::PLAY, WhichSound::Run);  // after the duplicate: never built
  EXPECT_EQ(AudioLog::PlayCount("gun"), 1);
  EXPECT_EQ(AudioLog::PlayCount("run"), 0);
}

TEST_F(SoundServiceTest, PlayUsesTheCopiesInTurnAndRestoresTheVolume) {
  Start();
  // Changed from outside so that the check below can show that a play sets the volume back to the
  // defined 1.0.
  Sources()[0]->SetVolume(0.1f);
  // One play more than there are copies, so the turn comes back to the first source.
  for (int i = 0; i < 4; ++i) VornBus::Publish(SoundEvents::PLAY, WhichSound::GunFire);
  EXPECT_EQ(PlayedSources(), (std::vector<int>{0, 1, 2, 0}));
  EXPECT_FLOAT_EQ(Sources()[0]->volume(), 1.0f);
  // Sounds without a definition are ignored on every topic.
  VornBus::Publish(SoundEvents::PLAY, WhichSound::Hit3);
  VornBus::Publish(SoundEvents::PLAY_SERIES, {WhichSound::Hit3, 0.1f});
  VornBus::Publish(SoundEvents::STOP, WhichSound::Hit3);
  EXPECT_EQ(AudioLog::Of(AudioAction::Play).size(), 4u);
}

TEST_F(SoundServiceTest, ASeriesAskedEveryFrameSoundsOncePerInterval) {
  Start();
  const double start = Platform::Time::unscaledTime();
  while (Platform::Time::unscaledTime() - start < 1.0) {
    // Asks on every frame, about 20 times in the second, while an interval of 0.15 s lets only
    // some of the requests through.
    VornBus::Publish(SoundEvents::PLAY_SERIES, {WhichSound::CoinArrive, 0.15f});
    Player::Step();
  }
  const auto plays = AudioLog::Of(AudioAction::Play, "coin");
  // Gaps of at most 0.2 s leave room for more than four plays in a second. The check also keeps
  // the loop below from passing on an empty list.
  ASSERT_GE(plays.size(), 4u);
  for (std::size_t i = 1; i < plays.size(); ++i) {
    const double gap = plays[i].time - plays[i - 1].time;
    // The small margin allows for rounding in the summed frame times.
    EXPECT_GE(gap, 0.15 - 1e-6);
    EXPECT_LE(gap, 0.15 + 0.05 + 1e-6);  // at most one frame late
  }

  // A plain play ignores the series gate; a stopped game clock keeps the series blocked.
  VornBus::Publish(SoundEvents::PLAY_SERIES, {WhichSound::CoinArrive, 0.15f});
  // The request just before this leaves the series gate closed, whether it sounded or was refused.
  // With game time standing still the interval can't run out, so the 20 requests below stay
  // silent.
  Platform::Time::SetTimeScale(0);
  const auto before = AudioLog::PlayCount("coin");
  VornBus::Publish(SoundEvents::PLAY, WhichSound::CoinArrive);
  for (int i = 0; i < 20; ++i) {
    VornBus::Publish(SoundEvents::PLAY_SERIES, {WhichSound::CoinArrive, 0.15f});
    Player::Step();
  }
  // The one extra play is the plain one, which doesn't look at the gate.
  EXPECT_EQ(AudioLog::PlayCount("coin"), before + 1);
}

TEST_F(SoundServiceTest, SoundSwitchedOffPlaysNothingAndLeavesTheSeriesReady) {
  Start();
  VornBus::Publish(SoundEvents::PLAY, WhichSound::Run);
  Vorn::Data::DataView::Data().IsSoundOpen = false;
  VornBus::Publish(SoundEvents::PLAY, WhichSound::GunFire);
  // The interval of 10 s is the point: if this silent request had closed the gate, the one sent
  // after switching the sound on again would be refused.
  VornBus::Publish(SoundEvents::PLAY_SERIES, {WhichSound::CoinArrive, 10.0f});
  EXPECT_EQ(AudioLog::PlayCount("gun") + AudioLog::PlayCount("coin"), 0);
  EXPECT_TRUE(Sources()[3]->isPlaying());  // what already plays goes on

  Vorn::Data::DataView::Data().IsSoundOpen = true;
  VornBus::Publish(SoundEvents::PLAY_SERIES, {WhichSound::CoinArrive, 10.0f});
  EXPECT_EQ(AudioLog::PlayCount("coin"), 1);
}

TEST_F(SoundServiceTest, StopStopsEveryCopyOfThatSoundOnly) {
  Start();
  VornBus::Publish(SoundEvents::PLAY, WhichSound::Run);
  // Two plays start both run copies, so the stop has to reach the whole pool and not just the copy
  // used last, while the gun goes on.
  VornBus::Publish(SoundEvents::PLAY, WhichSound::Run);
  VornBus::Publish(SoundEvents::PLAY, WhichSound::GunFire);
  auto sources = Sources();
  ASSERT_TRUE(sources[3]->isPlaying() && sources[4]->isPlaying());
  VornBus::Publish(SoundEvents::STOP, WhichSound::Run);
  EXPECT_FALSE(sources[3]->isPlaying());
  EXPECT_FALSE(sources[4]->isPlaying());
  EXPECT_TRUE(sources[0]->isPlaying());

  // One play of a two-copy sound: the copy that sounds is the one stopped.
  VornBus::Publish(SoundEvents::PLAY, WhichSound::Run);
  VornBus::Publish(SoundEvents::STOP, WhichSound::Run);
  EXPECT_FALSE(sources[3]->isPlaying() || sources[4]->isPlaying());
}

TEST_F(SoundServiceTest, StopAllStopsEverySource) {
  Start();
  VornBus::Publish(SoundEvents::PLAY, WhichSound::GunFire);
  VornBus::Publish(SoundEvents::PLAY, WhichSound::Run);
  VornBus::Publish(SoundEvents::PLAY, WhichSound::DayNightBack);
  VornBus::Publish(SoundEvents::STOP_ALL);
  // Covers looping sounds and the music too, not only single shots.
  for (auto* source : Sources()) EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundServiceTest, MuteAllSilencesLaterPlaysUntilUnmute) {
  Start();
  VornBus::Publish(SoundEvents::MUTE_ALL);
  VornBus::Publish(SoundEvents::PLAY, WhichSound::GunFire);
  // Muting differs from switching the sound off: the play still happens and is logged, but on a
  // muted source. The player's own sound setting stays on.
  auto plays = AudioLog::Of(AudioAction::Play, "gun");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_TRUE(plays[0].mute);
  EXPECT_TRUE(Vorn::Data::DataView::Data().IsSoundOpen);

  VornBus::Publish(SoundEvents::UNMUTE_ALL);
  // Unmuting has to reach every source, not only those that were played while muted.
  for (auto* source : Sources()) EXPECT_FALSE(source->mute());
  VornBus::Publish(SoundEvents::PLAY, WhichSound::GunFire);
  EXPECT_FALSE(AudioLog::Of(AudioAction::Play, "gun").back().mute);
}

TEST_F(SoundServiceTest, ASoundWithoutCopiesIsSilent) {
  // With no copies there is no source to take in turn. The build must still succeed, each topic
  // must ignore the sound, and the other pools must keep working.
  view->sounds.push_back(Def(WhichSound::Hurt, 0, "hurt"));
  Start();
  ASSERT_EQ(results, std::vector<bool>{true});
  VornBus::Publish(SoundEvents::PLAY, WhichSound::Hurt);
  VornBus::Publish(SoundEvents::PLAY_SERIES, {WhichSound::Hurt, 0.1f});
  VornBus::Publish(SoundEvents::STOP, WhichSound::Hurt);
  Player::RunFor(0.5);
  EXPECT_EQ(AudioLog::PlayCount("hurt"), 0);
  VornBus::Publish(SoundEvents::PLAY, WhichSound::GunFire);
  EXPECT_EQ(AudioLog::PlayCount("gun"), 1);
}

TEST_F(SoundServiceTest, ChangeMusicVolumeResetsOnlyMusic) {
  Start();
  auto sources = Sources();
  sources[0]->SetVolume(0.2f);
  // Both sources are moved away from their defined volume, so the result shows that only the music
  // returns to its 0.4 and the gun keeps 0.2.
  sources[6]->SetVolume(0.9f);
  service->ChangeMusicVolume();
  EXPECT_FLOAT_EQ(sources[0]->volume(), 0.2f);
  EXPECT_FLOAT_EQ(sources[6]->volume(), 0.4f);
}

TEST_F(SoundServiceTest, DisposingTheRootContainerReleasesTheTopics) {
  Platform::DI::ScopeBuilder builder;
  builder.RegisterComponent(*view);
  // Also registered as IDisposable, so disposing the scope reaches the service and ends its
  // subscriptions.
  builder.Register<SoundService>(Platform::DI::Lifetime::Singleton).As<ISoundService, Platform::DI::IDisposable>();
  auto scope = builder.Build();
  scope->Resolve<ISoundService>()->Initialize([this](bool ok) { results.push_back(ok); });
  Player::Step();
  ASSERT_EQ(results, std::vector<bool>{true});
  VornBus::Publish(SoundEvents::PLAY, WhichSound::GunFire);
  EXPECT_EQ(AudioLog::PlayCount("gun"), 1);

  scope->Dispose();
  EXPECT_FALSE(VornBus::HasSubscriber(SoundEvents::STOP_ALL));
  VornBus::Publish(SoundEvents::PLAY, WhichSound::GunFire);
  // Still one play: the request after the disposal finds no listener, although the sources still
  // exist.
  EXPECT_EQ(AudioLog::PlayCount("gun"), 1);
  EXPECT_EQ(Sources().size(), 7u);  // the sources stay with the sound object
}

TEST_F(SoundServiceTest, DisposedBeforeTheBuildNeverCallsBack) {
  service = std::make_unique<SoundService>(*view);
  service->Initialize([this](bool ok) { results.push_back(ok); });
  // Disposed in the same frame as Initialize, before the build is due. Both the pools and the
  // callback are dropped, so the callback must not be relied on to arrive.
  service->Dispose();
  Player::RunFor(0.5);
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(Sources().empty());
}

TEST_F(SoundServiceTest, TheGameSoundListDefinesEverySoundOnce) {
  // Removes the fixture's definitions so that only the loaded list is counted and built.
  view->sounds.clear();
  ASSERT_TRUE(view->LoadSounds());
  std::set<WhichSound> ids;
  for (const auto& item : view->sounds) {
    ids.insert(item.soundName);
    EXPECT_GT(item.soundAmount, 0);
    ASSERT_TRUE(item.sound);
    EXPECT_GT(item.sound->length, 0);
  }
  // The set drops repeated ids, so equal sizes for set and list prove that each id occurs once.
  // Adding a sound to the list means raising both numbers.
  EXPECT_EQ(ids.size(), 27u);
  EXPECT_EQ(view->sounds.size(), 27u);
  Start();
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST(SoundViewJson, RejectsMalformedLists) {
  // In order: not a list, an unknown sound name, an unknown type, a missing clip, and a length
  // that isn't a number.
  const char* bad[] = {
      "{}",
      "[{\"soundName\": \"Nope\", \"clip\": \"a\", \"length\": 1}]",
      "[{\"soundName\": \"Jump\", \"soundType\": \"Loud\", \"clip\": \"a\", \"length\": 1}]",
      "[{\"soundName\": \"Jump\", \"length\": 1}]",
      "[{\"soundName\": \"Jump\", \"clip\": \"a\", \"length\": \"long\"}]",
  };
  for (const char* text : bad) {
    // Starts with one entry, so the size check shows that a rejected text leaves the caller's list
    // alone.
    std::vector<SoundItem> out(1);
    std::string error;
    EXPECT_FALSE(SoundView::FromJson(text, out, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(out.size(), 1u) << text;
  }
}

}  // namespace

/*
 * Checks audio sources through their play state and position, and through the log of requests that
 * AudioLog keeps. No sound has to be heard: playback positions advance with Player frames of 0.1
 * s, so clip lengths turn into frame counts. The log and the listener's pause are shared by all
 * sources, so the fixture clears both before and after each test.
 */
#include <gtest/gtest.h>

#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioLog.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"

using namespace Platform;

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    AudioLog::Clear();
    AudioListener::ResetState();
    Player::SetFrameDelta(0.1f);
    source = SceneLoader::CreateSceneObject("Sound")->AddComponent<AudioSource>();
    // Turned off before the first step, so that starting the source neither plays nor adds a log
    // entry; one test counts the entries exactly.
    source->SetPlayWhenActivated(false);
    Player::Step();  // started
  }
  void TearDown() override {
    Player::Reset();
    AudioLog::Clear();
    AudioListener::ResetState();
  }

  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, NonLoopingClipStopsAtItsEndInUnscaledTime) {
  source->SetClip(AudioClip::Create("Coin", 0.5f));
  Time::SetTimeScale(0);  // audio ignores the game's time scale
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Player::RunFor(0.4);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.4f, 1e-4f);
  // Four frames reached 0.4 s; this fifth one reaches the clip's 0.5 s and ends it.
  Player::Step();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(AudioLog::Of(AudioAction::End, "Coin").size(), 1u);
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWraps) {
  source->SetClip(AudioClip::Create("Music", 0.5f));
  source->SetLoop(true);
  source->Play();
  Player::RunFor(1.3);
  EXPECT_TRUE(source->isPlaying());
  // 1.3 s is two full rounds of 0.5 s plus 0.3 s.
  EXPECT_NEAR(source->time(), 0.3f, 1e-3f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayRestarts) {
  source->SetClip(AudioClip::Create("Run", 1.0f));
  source->Play();
  Player::RunFor(0.3);
  source->Pause();
  Player::RunFor(2.0);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
  source->UnPause();
  // Resuming keeps the 0.3 s position, while Play on the same clip goes back to 0.
  EXPECT_TRUE(source->isPlaying());
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwn) {
  source->SetClip(AudioClip::Create("Main", 5.0f));
  source->PlayOneShot(AudioClip::Create("Hit", 0.2f), 0.5f);
  // Only the one-shot sounds: the 5 s main clip was assigned but never played. That is why the
  // source is silent again after 0.3 s, once the 0.2 s hit is over.
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip()->name, "Main");
  Player::RunFor(0.3);
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(AudioLog::Of(AudioAction::PlayOneShot, "Hit").size(), 1u);
  EXPECT_FLOAT_EQ(AudioLog::Of(AudioAction::PlayOneShot, "Hit")[0].volume, 0.5f);
}

TEST_F(AudioSourceTest, LogRecordsRequestsWithTheSourceAndItsMute) {
  source->SetClip(AudioClip::Create("Button", 0.1f));
  source->SetMute(true);
  source->Play();
  source->Stop();
  source->Stop();  // a stop of a silent source is still a request
  const auto& entries = AudioLog::Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].action, AudioAction::Play);
  // Muting silences a source but does not stop the request from being played and logged.
  EXPECT_TRUE(entries[0].mute);
  EXPECT_EQ(entries[0].source.get(), source);
  EXPECT_EQ(AudioLog::Of(AudioAction::Stop).size(), 2u);
  EXPECT_EQ(AudioLog::PlayCount("Button"), 1);
}

TEST_F(AudioSourceTest, PlayWhenActivatedAndDeactivationFollowTheObject) {
  auto* object = SceneLoader::CreateSceneObject("Ambient");
  // Inactive while it is set up, so the clip is in place when activation starts it.
  // Play-when-activated is left at its default here, unlike on the fixture's source.
  object->SetActive(false);
  auto* ambient = object->AddComponent<AudioSource>();
  ambient->SetClip(AudioClip::Create("Wind", 3.0f));
  object->SetActive(true);
  EXPECT_TRUE(ambient->isPlaying());
  object->SetActive(false);
  EXPECT_FALSE(ambient->isPlaying());

  Log::Capture log;
  ambient->Play();
  EXPECT_FALSE(ambient->isPlaying());
  EXPECT_EQ(log.Count(Log::Level::Warning, "disabled audio source"), 1);
}

TEST_F(AudioSourceTest, ListenerPauseFreezesEverySource) {
  source->SetClip(AudioClip::Create("Run", 1.0f));
  source->Play();
  AudioListener::SetPause(true);
  // Twice the clip's length: if the pause did not hold the position, the clip would have ended by
  // now.
  Player::RunFor(2.0);
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  AudioListener::SetPause(false);
  Player::RunFor(0.5);
  EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

}  // namespace

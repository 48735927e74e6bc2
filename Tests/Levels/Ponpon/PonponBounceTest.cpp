// The ponpon level played through the level framework with its bot and the pointer: both results,
// what each end leaves on screen, and a teardown in the middle of the play.
#include <functional>
#include <string>

#include "Platform/Log/Log.h"
#include "Tests/Levels/Ponpon/PonponFixture.h"
#include "Tools/Autoplay/PonponBot.h"

namespace PonponTesting {
namespace {

using Platform::Player;
using Vorn::Autoplay::PonponBot;
using Vorn::Events::LevelEvents;
namespace Log = Platform::Log;
using Vorn::Game::Component::Sound::WhichSound;

// Plays the ponpon level to a win, a loss by the clock and a loss after the input stops, then
// unloads it at three moments of its play. A bot supplies the pointer input, and the checks
// compare the bus records, sounds and component state left afterwards. The teardown cases share
// one body: an index picks a kMoments entry, whose arrange step brings the loaded level to its
// moment, and the LevelPublishes count taken after the unload is compared with a later one.
class PonponBounceTest : public PonponFixture {};

// Publishes of the level's own topics and its sounds.
int LevelPublishes(const Vorn::Autoplay::LevelHarness& harness) {
  int count = 0;
  for (const auto& r : harness.Records()) {
    // rfind with position 0 tests for a prefix, and the bool adds 1 or 0:
    // ponpon_events.player_hit_ball raises the count, a key of another topic leaves it.
    count += r.key.rfind("ponpon_events.", 0) == 0 || r.key.rfind("sound_events.", 0) == 0;
  }
  return count;
}

TEST_F(PonponBounceTest, FiveKicksInARowWinWithASmile) {
  Load();
  Log::Capture log;
  PonponBot bot(true);

  ASSERT_TRUE(harness->RunUntilEnd(30, [&] { bot.FrameStep(); }));
  EXPECT_GT(timer->timerCount, 0.0f) << "won only after the clock ran out";
  // The bot plays on for a second after the win, so a late hit or a second result would push the
  // counts below past 5 and 1.
  harness->RunFor(1.0, [&] { bot.FrameStep(); });

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 1.4f);
  EXPECT_EQ(view->bounceLabel->text(), "0");
  EXPECT_EQ(Count("ponpon_events.player_hit_ball"), 5);
  EXPECT_EQ(CountSound(WhichSound::Hit2), 5);
  EXPECT_EQ(Count("ponpon_events.level_completed", "true"), 1);
  // Counted again without the value, so a completion published as false next to the true one would
  // show.
  EXPECT_EQ(Count("ponpon_events.level_completed"), 1);
  EXPECT_EQ(view->succParticle->playCount(), 1);
  EXPECT_FALSE(timer->isCountDownOn);
  EXPECT_FALSE(ball->sceneObject()->activeSelf());
  EXPECT_FALSE(view->tutorialGO->activeSelf());
  EXPECT_FLOAT_EQ(player->playerRig->weight(), 0.0f);
  EXPECT_TRUE(player->playerAnimator->CurrentStateNow(0).IsName("Dance"));
  EXPECT_TRUE(player->playerHeadAnimator->CurrentStateNow(0).IsName("Smile"));
  EXPECT_EQ(log.Count(Log::Level::Info, "Success"), 1);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(PonponBounceTest, OneDragUnderTheBallThenNoInputDoesNotWin) {
  Load();
  PonponBot bot(true);
  // Follow the ball until the first kick, then keep the pointer held and still.
  ASSERT_TRUE(Player::RunUntil(
      [&] {
        bot.FrameStep();
        return Count("ponpon_events.player_hit_ball") > 0;
      },
      10.0));
  const float legAt = player->dragObjectTransform->position().x;
  // No callback is passed, so the bot stops and the pointer stays as it was; 31 s outlasts the 30
  // s clock, part of which is already gone.
  ASSERT_TRUE(harness->RunUntilEnd(31.0));
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_NEAR(player->dragObjectTransform->position().x, legAt, 0.1f) << "the leg stood still";
  EXPECT_GE(Count("ponpon_events.ball_hit_ground"), 1) << "the ball drifted off the still leg";
}

TEST_F(PonponBounceTest, TheClockRunningOutLosesOnceWithASadDance) {
  Load();
  PonponBot bot(false);

  ASSERT_TRUE(harness->RunUntilEnd(32, [&] { bot.FrameStep(); }));
  harness->RunFor(1.0, [&] { bot.FrameStep(); });

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 1.4f);
  EXPECT_EQ(timer->timerLabel->text(), "00:00");
  EXPECT_EQ(Count("ponpon_events.level_completed", "false"), 1);
  EXPECT_EQ(Count("ponpon_events.level_completed"), 1);
  EXPECT_EQ(Count("ponpon_events.player_hit_ball"), 0);
  const int touches = Count("ponpon_events.ball_hit_ground");
  EXPECT_GT(touches, 5);
  EXPECT_EQ(CountSound(WhichSound::HitMen), touches) << "every touch after the first press sounds";
  // A ground touch puts the number of kicks still needed back to 5, and with no kick made it stays
  // there.
  EXPECT_EQ(view->bounceLabel->text(), "5");
  EXPECT_FALSE(ball->sceneObject()->activeSelf());
  EXPECT_FALSE(ball->isFallState);
  EXPECT_FLOAT_EQ(player->playerRig->weight(), 0.0f);
  EXPECT_TRUE(player->playerAnimator->CurrentStateNow(0).IsName("Dance"));
  EXPECT_TRUE(player->playerHeadAnimator->CurrentStateNow(0).IsName("Sad"));
}

// Unloading the level at a moment of its play leaves nothing of it running or stored on the bus.
struct TeardownMoment {
  const char* moment;
  std::function<void(PonponFixture&)> arrange;
};

const TeardownMoment kMoments[] = {
    {"ball held before its first drop, screen not yet open", [](PonponFixture&) {}},
    {"clock running, a kick's window open, the ball falling",
     [](PonponFixture& f) {
       PonponBot bot(true);
       f.harness->RunFor(1.0, [&] { bot.FrameStep(); });
       // The contact is made last, with no frame stepped after it, so the re-bounce window is
       // still open when the unload comes.
       f.Kick();
     }},
    {"the hold after a ground touch",
     [](PonponFixture& f) {
       PonponBot bot(false);
       f.harness->RunFor(0.5, [&] { bot.FrameStep(); });
       f.HitGround();
     }},
};

class PonponTeardownTest : public PonponFixture, public ::testing::WithParamInterface<int> {};

TEST_P(PonponTeardownTest, UnloadingMidPlayLeavesNothingBehind) {
  const TeardownMoment& c = kMoments[GetParam()];
  SCOPED_TRACE(c.moment);
  Load();
  c.arrange(*this);
  Log::Capture log;
  ASSERT_TRUE(harness->Unload());
  // Counted after Unload, so what the unload itself publishes is in the baseline, and 3 s of play
  // must add nothing.
  const int seen = LevelPublishes(*harness);
  Player::RunFor(3.0);

  EXPECT_EQ(LevelPublishes(*harness), seen) << "something of the level published after its unload";
  EXPECT_TRUE(harness->LeftOnBus({"ponpon_events."}).empty());
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

// Range leaves out its end, giving 0, 1 and 2, the indexes of kMoments; a new moment needs a
// higher end here or it does not run.
INSTANTIATE_TEST_SUITE_P(Moments, PonponTeardownTest, ::testing::Range(0, 3));

}  // namespace
}  // namespace PonponTesting

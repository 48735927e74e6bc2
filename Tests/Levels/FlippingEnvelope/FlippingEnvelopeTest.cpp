// The flipping envelope played through the level framework with its bot and the pointer: a hit, three
// misses, the clock running out, the clock standing still between tries, the display, the target box's
// bounds, and a teardown mid-play.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Levels/FlippingEnvelope/AimController.h"
#include "Levels/FlippingEnvelope/AimMoveController.h"
#include "Levels/FlippingEnvelope/FlippingEnvelopeGameManager.h"
#include "Levels/FlippingEnvelope/FlippingEnvelopeScene.h"
#include "Levels/FlippingEnvelope/FlippingEnvelopeUIManager.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Time/Time.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/FlippingEnvelopeBot.h"

using namespace Vorn::Game::Levels::FlippingEnvelope;
using Platform::Player;
using Vorn::Autoplay::FlippingEnvelopeBot;
using Vorn::Events::LevelEvents;
namespace Log = Platform::Log;
using Vorn::Game::Component::Sound::WhichSound;

namespace {

// One step at 60 frames a second.
constexpr double kFrame = 1.0 / 60;

// The same tap does three things in turn: the first starts the x sweep, the second fixes x, and
// the third fixes z and throws. The tests count their taps by this order.
class FlippingEnvelopeTest : public LevelTests::LevelTest {
 protected:
  FlippingEnvelopeTest() : LevelTest(kFlippingEnvelopeSceneName, RegisterFlippingEnvelopeScene, 9) {}

  void Load() {
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    ASSERT_TRUE(FindParts(game, ui, aim));
  }

  // Three frames, 0.05 s, let the game take the press before the test looks at the result. The
  // sweep moves on during them, so a marker fixed by a tap lies near the place where it was seen,
  // not exactly on it.
  static void TapOnce() {
    Platform::Pointer::Tap({540, 960});
    Player::RunFor(3 * kFrame);
  }

  // A heart counts as broken when its first child is switched off; the negation adds 1 for such a
  // heart and 0 for a whole one.
  int BrokenHearts() const {
    int broken = 0;
    for (const auto& heart : ui->heartList) broken += !heart->transform()->GetChild(0)->sceneObject()->activeSelf();
    return broken;
  }

  FlippingEnvelopeGameManager* game = nullptr;
  FlippingEnvelopeUIManager* ui = nullptr;
  AimController* aim = nullptr;
};

// The end message comes before the confetti, so the test first checks the state at the message and
// then runs on to see the particle appear.
TEST_F(FlippingEnvelopeTest, AThrowInsideTheBoxWins) {
  Load();
  Log::Capture log;
  FlippingEnvelopeBot bot(true);
  ASSERT_TRUE(harness->RunUntilEnd(30, [&] { bot.FrameStep(); }));

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 0.0f);
  EXPECT_TRUE(game->IsWin());
  EXPECT_TRUE(aim->IsHit(aim->aimTransform->position()));
  EXPECT_FALSE(aim->aimTransform->sceneObject()->activeSelf());
  EXPECT_TRUE(aim->handAnimator->CurrentStateNow(0).IsName("WinAnim"));
  EXPECT_FALSE(game->SuccesParticle()->activeSelf()) << "the confetti comes 2 s after the judging";
  EXPECT_FALSE(ui->tapToPlay->activeSelf());
  harness->RunFor(1.1, [&] { bot.FrameStep(); });
  EXPECT_TRUE(game->SuccesParticle()->activeSelf());
  // Leaves time for a second end message, which the count below would catch.
  harness->RunFor(2.0, [&] { bot.FrameStep(); });

  ASSERT_EQ(harness->EndCount(), 1);
  // Start, fix x, fix z: a single throw takes three taps.
  EXPECT_EQ(bot.Taps(), 3);
  EXPECT_EQ(ui->Health(), 3);
  EXPECT_EQ(CountSound(WhichSound::Button), 2);
  EXPECT_EQ(CountSound(WhichSound::ThrowBall), 1);
  EXPECT_EQ(CountSound(WhichSound::HitMen), 1);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(FlippingEnvelopeTest, AHastyThrowRightAfterFixingXMisses) {
  Load();
  TapOnce();  // start: the x sweep runs
  // The pair holds the upper bound in x and the lower one in y, the reverse of the usual order.
  const auto& box = aim->targetMaxMinX;
  const float middle = (box.x + box.y) / 2;
  // Fix x in the box's middle, then throw on the next frames.
  ASSERT_TRUE(Player::RunUntil([&] { return aim->aimTransform->position().x >= middle; }, 3.0));
  TapOnce();
  ASSERT_TRUE(aim->IsChooseXPos());
  TapOnce();
  ASSERT_TRUE(aim->IsChooseZPos());
  const glm::vec3 marker = aim->aimTransform->position();
  // Proves that x was fixed inside the box, so the miss below can come from z alone.
  EXPECT_GE(marker.x, box.y);
  EXPECT_LE(marker.x, box.x);
  EXPECT_FALSE(aim->IsHit(marker)) << "the z sweep starts outside the box";
  // The judging comes after 0.5 s and the heart a second later, so 2 s cover both.
  Player::RunFor(2.0);
  EXPECT_EQ(ui->Health(), 2);
  EXPECT_EQ(harness->EndCount(), 0);
}

TEST_F(FlippingEnvelopeTest, ThreeMissesLose) {
  Load();
  FlippingEnvelopeBot bot(false);
  ASSERT_TRUE(harness->RunUntilEnd(30, [&] { bot.FrameStep(); }));
  // Runs on with the bot still playing, so a further tap or a second end message would show.
  harness->RunFor(3.0, [&] { bot.FrameStep(); });

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  // A loss asks for a 3 s delay before it is shown, whereas a win asks for none.
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 3.0f);
  EXPECT_EQ(ui->Health(), 0);
  EXPECT_EQ(BrokenHearts(), 3);
  EXPECT_FALSE(game->IsWin());
  EXPECT_GT(ui->timeRemaining, 0.0f) << "lost on the clock, not on the hearts";
  // One tap starts the game and each of the three throws takes two, x and then z, which makes 7.
  EXPECT_EQ(bot.Taps(), 1 + 3 * 2);
  EXPECT_FALSE(game->CanIPlay());
}

TEST_F(FlippingEnvelopeTest, TheClockRunningOutLosesAndShowsPulsingRedInItsLastSeconds) {
  Load();
  EXPECT_EQ(ui->timerText->text(), "00:30");
  TapOnce();
  // Stops within a frame of 9.5 s; the display drops the fraction, so it reads 9 and not 10.
  ASSERT_TRUE(Player::RunUntil([&] { return ui->timeRemaining <= 9.5f; }, 25));
  EXPECT_EQ(ui->timerText->text(), "00:09");
  EXPECT_TRUE(ui->LastTime());
  EXPECT_TRUE(ui->PulseIsActive());
  Player::RunFor(0.25);  // half way into the first pulse
  const glm::vec4 colour = ui->timerText->color();  // white on its way to red
  // White and red both have full red, so r stays at 1 while g falls from 1 towards 0. The bounds
  // of 0.9 and 0.1 shut out both ends and prove that the colour is in between.
  EXPECT_FLOAT_EQ(colour.r, 1.0f);
  EXPECT_LT(colour.g, 0.9f);
  EXPECT_GT(colour.g, 0.1f);

  // About 9.25 s are left here, so 10 s are enough for the clock to run out.
  ASSERT_TRUE(harness->RunUntilEnd(10));
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 3.0f);
  EXPECT_EQ(ui->timeRemaining, 0.0f);
  EXPECT_EQ(ui->timerText->text(), "00:00");
  EXPECT_FALSE(game->CanIPlay());
  // The sweep has stopped; presses do nothing more.
  const glm::vec3 at = aim->aimTransform->position();
  TapOnce();
  Player::RunFor(1.0);
  // The sweep would move the marker within this second if it were still running, so an exact match
  // is asked for.
  EXPECT_EQ(aim->aimTransform->position(), at);
  EXPECT_FALSE(aim->IsChooseXPos());
  EXPECT_FALSE(ui->PulseIsActive()) << "the pulse ends a second after the time is up";
  EXPECT_EQ(harness->EndCount(), 1);
}

TEST_F(FlippingEnvelopeTest, TheClockStandsStillWhileAThrowIsJudgedAndTheNextTryWaits) {
  Load();
  TapOnce();  // start
  Player::RunFor(0.3);
  TapOnce();  // x fixed where the sweep is, far left of the box
  ASSERT_TRUE(aim->IsChooseXPos());
  TapOnce();  // z fixed: the throw
  ASSERT_FALSE(game->CanIPlay());
  // Taken once the throw is under way. Later checks ask for exact equality, because a stopped
  // clock subtracts nothing at all.
  const float frozen = ui->timeRemaining;
  // 0.5 s and 1 s make 1.5 s, so 1.6 s end just after the heart is taken.
  Player::RunFor(1.6);  // judged after 0.5 s, the heart a second later
  EXPECT_EQ(ui->timeRemaining, frozen);
  EXPECT_EQ(ui->Health(), 2);
  EXPECT_TRUE(aim->handAnimator->CurrentStateNow(0).IsName("LoseAnim"));
  Player::RunFor(0.8);  // the wait before the next try
  EXPECT_EQ(ui->timeRemaining, frozen);

  // The waits now add up to about 2.7 s, and the next try begins within this last 0.3 s. The
  // checks then ask for a full reset: both choices cleared and the marker shown again.
  Player::RunFor(0.3);
  EXPECT_TRUE(game->CanIPlay());
  EXPECT_FALSE(aim->IsChooseXPos());
  EXPECT_FALSE(aim->IsChooseZPos());
  EXPECT_TRUE(aim->aimTransform->sceneObject()->activeSelf());
  EXPECT_LT(ui->timeRemaining, frozen) << "the clock runs again with the next try";
  EXPECT_EQ(harness->EndCount(), 0);
}

// Fractions are cut off, not rounded: 75.9 becomes 75 whole seconds, shown as one minute and 15. A
// time below zero shows as zero, so a last frame that overshoots never puts a minus sign on the
// display.
TEST(FlippingEnvelopeDisplay, MinutesAndSeconds) {
  struct Case {
    float t;
    const char* shown;
  } cases[] = {{30, "00:30"}, {9.5f, "00:09"}, {0.4f, "00:00"}, {-2, "00:00"}, {75.9f, "01:15"}};
  for (const Case& c : cases) EXPECT_EQ(FlippingEnvelopeUIManager::FormatTime(c.t), c.shown) << c.t;
}

TEST_F(FlippingEnvelopeTest, AMarkerOnABoundOfTheBoxHits) {
  Load();
  const glm::vec2 x = aim->targetMaxMinX, z = aim->targetMaxMinZ;
  // The middle of one axis is used while the other is tested, so only the tested bound can decide
  // the result.
  const float mz = (z.x + z.y) / 2, mx = (x.x + x.y) / 2;
  struct Case {
    glm::vec3 at;
    bool hit;
  } cases[] = {{{x.x, 0, mz}, true},         {{x.y, 0, mz}, true},         {{mx, 0, z.x}, true},
               {{mx, 0, z.y}, true},         {{x.x, 0, z.x}, true},        {{x.x + 0.001f, 0, mz}, false},
               {{x.y - 0.001f, 0, mz}, false}, {{mx, 0, z.x + 0.001f}, false}, {{mx, 0, z.y - 0.001f}, false}};
  // All four bounds and a corner belong to the box, while 0.001 beyond any bound misses. A strict
  // comparison in IsHit would fail the first five cases.
  for (const Case& c : cases) {
    EXPECT_EQ(aim->IsHit(c.at), c.hit) << c.at.x << ", " << c.at.z;
  }
}

TEST_F(FlippingEnvelopeTest, UnloadingMidPlayLeavesNothingOfTheLevelBehind) {
  Load();
  TapOnce();
  Player::RunFor(0.3);
  TapOnce();
  TapOnce();  // a throw being judged, the clock on, the sweep stopped
  ASSERT_FALSE(game->CanIPlay());

  // Starts before the unload, so errors raised during the teardown itself are counted too.
  Log::Capture log;
  ASSERT_NO_FATAL_FAILURE(UnloadAndExpectQuiet(5.0));
  // Other code can reach the UI manager through this static check, so it must report the manager
  // as gone once its scene is.
  EXPECT_FALSE(FlippingEnvelopeUIManager::Exists());
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST(FlippingEnvelopeData, ShippedFileIsAcceptedAndFaultsAreReported) {
  const auto text = Platform::Resources::LoadText(kFlippingEnvelopeDataPath);
  ASSERT_TRUE(text.has_value());
  std::string error;
  ASSERT_TRUE(ParseFlippingEnvelopeSceneData(*text, error).has_value()) << error;

  struct Fault {
    const char* key;
    const char* value;
    // Only a part of the error text, enough to tell which check refused the value.
    const char* message;
  } faults[] = {{"targetMaxMinX", "[-0.6, 0.6]", "upper bound first"},
                {"targetMaxMinZ", "[12, 11]", "out of the z sweep"},
                {"speed", "0", "speed must lie from"},
                {"hitAt", "1.5", "hitAt must lie from 0 to 1"},
                // A marker that starts in the box would make a hasty tap hit.
                {"aimPosition", "[-3, 0.02, 6]", "aimPosition must start outside the box on z"},
                {"aimPosition", "[0, 0.02, 3]", "aimPosition must start outside the box on x"},
                {"heartSize", "[100, true]", "heartSize[1] must be a number"}};
  for (const Fault& f : faults) {
    // Parsed afresh for each fault, so every case has exactly one broken key and cannot be refused
    // because of an earlier one.
    auto root = nlohmann::json::parse(*text);
    // The value is JSON text itself, which lets one table hold numbers, arrays and a wrong type
    // inside an array.
    root[f.key] = nlohmann::json::parse(f.value);
    EXPECT_FALSE(ParseFlippingEnvelopeSceneData(root.dump(), error).has_value()) << f.key;
    EXPECT_NE(error.find(f.message), std::string::npos) << error;
  }
}

}  // namespace

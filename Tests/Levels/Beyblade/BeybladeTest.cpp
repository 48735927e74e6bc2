// The beyblade level played through the level framework: both results, winding across releases, the
// launch needing a fresh press, and a teardown during the launch.
#include <gtest/gtest.h>

#include "Levels/Beyblade/BeybaldeInputManager.h"
#include "Levels/Beyblade/BeybladeGameManager.h"
#include "Levels/Beyblade/BeybladeScene.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/Time/Time.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/BeybladeBot.h"

namespace {

using Platform::Player;
using Vorn::Autoplay::BeybladeBot;
using Vorn::Events::LevelEvents;
namespace Log = Platform::Log;
using Vorn::Game::Component::Sound::WhichSound;

// Shared base for the tests of this level. The scene name and its register function go to
// LevelTest, and each test calls Load before it touches input or game, which are null until then.
class BeybladeTest : public LevelTests::LevelTest {
 protected:
  BeybladeTest()
      : LevelTest(Vorn::Game::Levels::Beyblade::kBeybladeSceneName, Vorn::Game::Levels::Beyblade::RegisterBeybladeScene) {}
  // The asserts return from Load at the first failure, so the parts are looked up only in a scene
  // that did load.
  void Load() {
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    ASSERT_TRUE(FindParts(input, game));
  }
  BeybaldeInputManager* input = nullptr;
  BeybladeGameManager* game = nullptr;
};

// One expected outcome. The win flag tells the bot how to play, and the other fields are what the
// end event and the animator must then show.
struct ResultCase {
  bool win;
  LevelEvents::GameResult result;
  float showDelay;
  const char* state;
};

class BeybladeResultTest : public BeybladeTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(BeybladeResultTest, TheBotWindsEveryRopeAndTheLaunchDecidesTheResultOnce) {
  Load();
  Log::Capture log;
  BeybladeBot bot(GetParam().win);

  // The bot acts inside the condition, so every check of the condition is also one step of play.
  // Ten seconds have to cover the winding of all the ropes and the launch.
  ASSERT_TRUE(Player::RunUntil([&] { bot.FrameStep(); return game->IsReleased(); }, 10.0));
  const double launched = Platform::Time::time();
  EXPECT_FALSE(game->barUI->activeSelf());
  EXPECT_FALSE(game->ropes->activeSelf());
  // The end must follow the launch by about one second. The limit of two leaves room for the time
  // check after it to report a late end by its real value.
  ASSERT_TRUE(harness->RunUntilEnd(2.0, [&] { bot.FrameStep(); }));
  EXPECT_NEAR(Platform::Time::time() - launched, 1.0, 0.05);
  // Two more seconds with the bot still tapping give a repeated end the chance to show up in the
  // count below.
  harness->RunFor(2.0, [&] { bot.FrameStep(); });

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, GetParam().result);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, GetParam().showDelay);
  EXPECT_EQ(game->confetti->activeSelf(), GetParam().win);
  // The animator may still be blending when the end arrives, so the expected state counts whether
  // it is the current one or the one being entered.
  const auto info = game->anim->CurrentStateNow(0);
  const auto next = game->anim->NextStateNow(0);
  EXPECT_TRUE(info.IsName(GetParam().state) || next.IsName(GetParam().state));
  // One hit sound per rope and a single throw: a rope finished twice or a launch taken twice would
  // change these counts.
  EXPECT_EQ(CountSound(WhichSound::Hit3), static_cast<int>(input->ropes.size()));
  EXPECT_EQ(CountSound(WhichSound::ThrowBall), 1);
  EXPECT_EQ(game->ropes->transform()->parent(), game->beyblade->transform());
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Results, BeybladeResultTest,
                         ::testing::Values(ResultCase{true, LevelEvents::GameResult::Success, 0.0f, "Success"},
                                           ResultCase{false, LevelEvents::GameResult::Fail, 1.0f, "Fail"}));

TEST_F(BeybladeTest, ReleasingBeforeTheLastRopeKeepsWindingWhereItStopped) {
  Load();
  // The scale of a fully wound first rope, the yardstick for the scale it is left with further
  // down.
  const glm::vec3 full = input->scales[0];
  Platform::Pointer::Press({540, 960});
  Player::RunFor(0.3);
  Platform::Pointer::Release();
  // Two frames let the release reach the input before the fill is sampled; the sample must then
  // hold for a whole second.
  Player::Step();
  Player::Step();
  const float fill = input->ropeFill;
  EXPECT_GT(fill, 0.0f);
  Player::RunFor(1.0);
  EXPECT_FLOAT_EQ(input->ropeFill, fill) << "winding stops while the pointer is up";
  // Letting go halfway leaves winding open and does not yet arm the launch, which is what
  // canInput2 stands for here.
  EXPECT_TRUE(input->canInput);
  EXPECT_FALSE(input->canInput2);

  Platform::Pointer::Press({540, 960});
  ASSERT_TRUE(Player::RunUntil([&] { return input->ropeIndex == 1; }, 2.0));
  // A finished rope keeps the scale of the frame its fill passed 1.
  const glm::vec3 kept = input->ropes[0]->localScale();
  // The last frame of winding overshoots a little: for a full scale of 1.0 the kept scale must lie
  // above 1.0 and below 1.1.
  EXPECT_GT(kept.x, full.x);
  EXPECT_LT(kept.x, full.x * 1.1f);
  // The pointer is still down, so the next rope is winding now; the finished one must not change
  // with it.
  Player::RunFor(0.2);
  EXPECT_EQ(input->ropes[0]->localScale(), kept);
  EXPECT_FALSE(game->IsReleased());
}

TEST_F(BeybladeTest, TheLaunchNeedsAReleaseAfterTheLastRopeAndThenANewPress) {
  Load();
  Platform::Pointer::Press({540, 960});
  // The press is held through all the ropes. inputLock turning true marks the end of winding, with
  // the pointer still down.
  ASSERT_TRUE(Player::RunUntil([&] { return input->inputLock; }, 5.0));
  EXPECT_TRUE(game->barUI->activeSelf());
  EXPECT_TRUE(game->releaseTut->activeSelf());
  Player::RunFor(1.0);  // holding on launches nothing
  EXPECT_FALSE(game->IsReleased());
  Platform::Pointer::Release();
  Player::RunFor(0.5);
  EXPECT_FALSE(game->IsReleased()) << "a release alone launches nothing";
  // The release does not launch, but it arms the next press.
  EXPECT_TRUE(input->canInput2);
  Platform::Pointer::Press({540, 960});
  Player::Step();
  Player::Step();
  EXPECT_TRUE(game->IsReleased());
  Platform::Pointer::Release();
  ASSERT_TRUE(harness->RunUntilEnd(2.0));
  harness->RunFor(1.0);
  EXPECT_EQ(harness->EndCount(), 1);
}

// Where in the pin's sweep the launching press lands, as a fraction of the good zone's bounds: 0 is the
// sweep's start, 1 its end. The result follows the pin alone, so a hasty or blind press fails.
struct LaunchCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the case list capture nothing.
  float (*at)(float goodFrom, float goodTo);
  bool inZone;
};

class BeybladeLaunchTest : public BeybladeTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(BeybladeLaunchTest, TheLaunchSucceedsOnlyWithThePinInItsZone) {
  // The same data file gives the zone's bounds, so the test follows the zone when the file is
  // retuned.
  const auto data = Vorn::Game::Levels::Beyblade::BeybladeSceneData::Load();
  ASSERT_TRUE(data.has_value());
  Load();
  Platform::Pointer::Press({540, 960});
  ASSERT_TRUE(Player::RunUntil([&] { return input->inputLock; }, 5.0));
  Platform::Pointer::Release();
  // The wait matters for the hasty case, which presses right after it: a press before canInput2 is
  // set would not count as the launch.
  ASSERT_TRUE(Player::RunUntil([&] { return input->canInput2; }, 1.0));
  auto* pin = game->barControl->sceneObject()->Get<Platform::Animator>();
  ASSERT_NE(pin, nullptr);
  // Skip the first pass so the press lands in a later sweep, then wait for the asked spot.
  const float target = 1.0f + GetParam().at(data->pinGoodFrom, data->pinGoodTo);
  // A spot of 0 means no waiting at all: the press goes out as soon as the launch is armed, while
  // the pin is still at the start of its sweep.
  const bool hasty = GetParam().at(data->pinGoodFrom, data->pinGoodTo) <= 0.0f;
  if (!hasty) {
    ASSERT_TRUE(Player::RunUntil([&] { return pin->CurrentStateNow(0).normalizedTime >= target; }, 5.0));
  }
  // The flag reads the opposite way to the case: true means a tap now would fail. It is checked
  // before the press, so a wrong flag shows apart from a wrong result.
  EXPECT_EQ(game->barControl->cookieCrackStatus, !GetParam().inZone) << "the pin tells whether a tap fails";
  Platform::Pointer::Press({540, 960});
  ASSERT_TRUE(harness->RunUntilEnd(3.0));
  EXPECT_EQ(harness->End()->result,
            GetParam().inZone ? LevelEvents::GameResult::Success : LevelEvents::GameResult::Fail);
}

// For a zone from 0.4 to 0.6 the spots would be 0, 0.2, 0.5 and 0.8, of which 0.5 alone lies
// inside. The last argument turns each case's name into the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Moments, BeybladeLaunchTest,
    ::testing::Values(LaunchCase{"AtOnce", [](float, float) { return 0.0f; }, false},
                      LaunchCase{"BeforeTheZone", [](float from, float) { return from / 2; }, false},
                      LaunchCase{"InTheZone", [](float from, float to) { return (from + to) / 2; }, true},
                      LaunchCase{"AfterTheZone", [](float, float to) { return (to + 1) / 2; }, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BeybladeTest, UnloadingDuringTheLaunchSendsNoEnd) {
  Load();
  Log::Capture log;
  BeybladeBot bot(true);
  ASSERT_TRUE(Player::RunUntil([&] { bot.FrameStep(); return game->IsReleased(); }, 10.0));
  // The end comes about one second after the launch, so at 0.3 seconds it is still pending when
  // the scene goes away. The three seconds after the unload would let a leftover timer fire.
  Player::RunFor(0.3);
  ASSERT_TRUE(harness->Unload());
  Player::RunFor(3.0);
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_TRUE(harness->LeftOnBus({"beyblade"}).empty());
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST(BeybladeDataTest, TheShippedFileParsesAndAFaultIsNamed) {
  ASSERT_TRUE(Vorn::Game::Levels::Beyblade::BeybladeSceneData::Load().has_value());
  Log::Capture log;
  // A fill speed of zero is refused: no data comes back, and the log has one error that names the
  // field.
  EXPECT_FALSE(Vorn::Game::Levels::Beyblade::BeybladeSceneData::Parse(R"({"fillSpeed": 0})").has_value());
  EXPECT_EQ(log.Count(Log::Level::Error, "fillSpeed"), 1);
}


TEST_F(BeybladeTest, ThePinIsSeenInTheGreenZoneWhenATapWouldLaunch) {
  Load();
  const auto data = Vorn::Game::Levels::Beyblade::BeybladeSceneData::Load();
  ASSERT_TRUE(data.has_value());
  Platform::Pointer::Press({540, 960});
  ASSERT_TRUE(Player::RunUntil([&] { return input->inputLock; }, 5.0));
  // The pin's horizontal anchor is its place along the bar, from 0 to 1, the same scale as the
  // zone's bounds in the data.
  const auto* pin = game->barControl->sceneObject()->Get<Platform::UI::RectTransform>();
  // Both start at the far end of the range, so the first samples replace them.
  float lowest = 1, highest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Player::Step();
    const float along = pin->anchorMin().x;
    lowest = std::min(lowest, along);
    highest = std::max(highest, along);
    // A frame's slack at the zone's edges, where the clip reports on the frame after it crosses.
    if (!game->barControl->cookieCrackStatus) {
      EXPECT_GE(along, data->pinGoodFrom - 0.03f) << frame;
      EXPECT_LE(along, data->pinGoodTo + 0.03f) << frame;
    }
  }
  // The pin must cover nearly the whole bar within the 120 frames; a pin that stood still could
  // pass the zone checks above without proving anything.
  EXPECT_LT(lowest, 0.1f);
  EXPECT_GT(highest, 0.9f);
}

}  // namespace

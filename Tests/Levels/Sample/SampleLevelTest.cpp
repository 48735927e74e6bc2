// The sample level played through the level framework with its bot and the pointer: both results,
// one end for any number of presses, the language-change subscription, and a teardown mid-play.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Levels/Sample/OstraSampleScope.h"
#include "Levels/Sample/OstraSampleView.h"
#include "Levels/Sample/SampleLevelData.h"
#include "Levels/Sample/SampleLevelScene.h"
#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Events/LocalizatorEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Levels/Common/LevelScope.h"
#include "Runtime/Game/Localization/LocalizatorService.h"
#include "Tests/Levels/DataFaults.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/SampleBot.h"

using namespace Vorn::Game::Levels::OstraSample;
using Platform::Player;
using Platform::Pointer;
using Vorn::Autoplay::SampleBot;
using Vorn::Events::LevelEvents;
using Vorn::Events::LocalizatorEvents;
using Vorn::Events::VornBus;
namespace Log = Platform::Log;

namespace {

// The level's scope needs a parent container that holds the language service, so this fixture
// builds one before a level loads and disposes it after the level is gone. Load and Tap then drive
// the level by frames and pointer.
class SampleLevelTest : public LevelTests::LevelTest {
 protected:
  SampleLevelTest() : LevelTest(kSampleSceneName, RegisterSampleLevelScene) {}

  void SetUp() override {
    LevelTest::SetUp();
    // The game container the level scope is a child of: it holds the language service.
    Platform::DI::ScopeBuilder builder;
    builder.Register<Vorn::Game::Localization::ILocalizatorService, Vorn::Game::Localization::LocalizatorService>(
        Platform::DI::Lifetime::Singleton);
    game = builder.Build();
    // The parent is static state read by levels loaded later, so it has to be set before Load and
    // cleared again in TearDown, or the next test would inherit a disposed container.
    Vorn::Game::Levels::Common::LevelScope::SetParentScope(game);
  }
  void TearDown() override {
    // The level and its scope go before the game container they are children of.
    harness.reset();
    Vorn::Game::Levels::Common::LevelScope::SetParentScope(nullptr);
    // The container is null when SetUp stopped before Build, hence the check.
    if (game) game->Dispose();
    // The base teardown goes last, mirroring SetUp, where the base part runs first.
    LevelTest::TearDown();
  }

  // Loads the level and steps until its initializer has bound the buttons.
  void Load() {
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    view = Find<OstraSampleView>();
    ASSERT_TRUE(view && view->SuccessBtn() && view->FailBtn() && view->Slider());
    // A subscriber to the language change is taken as the sign that the initializer has run. One
    // left over from an earlier level would end this wait at once, which is why the loops below
    // reset the bus before loading again.
    ASSERT_TRUE(Player::RunUntil([&] { return VornBus::HasSubscriber(LocalizatorEvents::ON_CHANGE); }, 1.0));
  }

  void Tap(Platform::UI::Button* button) {
    Pointer::Tap(Platform::UI::ScreenCenterOf(button));
    // Pointer input is queued and consumed by frames. The wait drains the queue, and one more step
    // lets the level act on the click before the caller goes on.
    Player::RunUntil([] { return Pointer::Pending() == 0; }, 1.0);
    Player::Step();
  }

  std::shared_ptr<Platform::DI::LifetimeScope> game;
  // This points into the loaded scene, so it must not be used after Unload; the next Load finds it
  // again.
  OstraSampleView* view = nullptr;
};

TEST_F(SampleLevelTest, TheBotEndsThePlayWithTheResultItWants) {
  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "lose");
    Player::Reset();
    VornBus::ResetForTests();
    // The capture opens before Load because the PrintTexts line is written while the level starts.
    Log::Capture log;
    Load();
    EXPECT_TRUE(log.Contains("Ostra Sample Manager -> PrintTexts"));
    SampleBot bot(win);

    ASSERT_TRUE(harness->RunUntilEnd(2, [&] { bot.FrameStep(); }));
    // The bot goes on for another second, so a second tap or a second end message would raise the
    // counts checked next.
    harness->RunFor(1.0, [&] { bot.FrameStep(); });

    ASSERT_EQ(harness->EndCount(), 1);
    EXPECT_EQ(harness->End()->result, win ? LevelEvents::GameResult::Success : LevelEvents::GameResult::Fail);
    EXPECT_FLOAT_EQ(harness->End()->showDelay, 0.0f);
    EXPECT_EQ(bot.Taps(), 1);
    EXPECT_EQ(Count("sound_events.play"), 1) << "the button plays its sound";
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
    // Unloading here lets the next pass load the same scene from nothing.
    ASSERT_TRUE(harness->Unload());
  }
}

TEST_F(SampleLevelTest, TheFirstPressDecidesAndLaterPressesPublishNothing) {
  struct Case {
    const char* name;
    bool first;   // true: success button
    bool second;
  };
  for (const Case& c : {Case{"success twice", true, true}, Case{"success then fail", true, false},
                        Case{"fail then success", false, true}}) {
    SCOPED_TRACE(c.name);
    Player::Reset();
    VornBus::ResetForTests();
    Load();
    Tap(c.first ? view->SuccessBtn() : view->FailBtn());
    // The second button is still live and still plays its sound. The sound count of 2 therefore
    // proves that the press arrived, and that the level itself kept the end count at 1.
    Tap(c.second ? view->SuccessBtn() : view->FailBtn());
    harness->RunFor(0.5);

    ASSERT_EQ(harness->EndCount(), 1);
    EXPECT_EQ(harness->End()->result, c.first ? LevelEvents::GameResult::Success : LevelEvents::GameResult::Fail);
    EXPECT_EQ(Count("sound_events.play"), 2) << "each press still plays the button sound";
    ASSERT_TRUE(harness->Unload());
  }
}

TEST_F(SampleLevelTest, ALanguageChangeIsFollowedWhileTheLevelLives) {
  Load();
  // Opened after Load, so SetText lines written during loading are not counted and one language
  // change gives exactly one line.
  Log::Capture log;
  VornBus::Publish(LocalizatorEvents::ON_CHANGE);
  EXPECT_EQ(log.Count(Log::Level::Info, "ostra sample SetText()"), 1);

  ASSERT_TRUE(harness->Unload());
  EXPECT_FALSE(VornBus::HasSubscriber(LocalizatorEvents::ON_CHANGE)) << "SetText stays subscribed after the level";
  // The change is published again with the level gone; a count still at 1 shows that no handler
  // ran.
  VornBus::Publish(LocalizatorEvents::ON_CHANGE);
  EXPECT_EQ(log.Count(Log::Level::Info, "ostra sample SetText()"), 1);
}

TEST_F(SampleLevelTest, TearingTheLevelDownMidPlayLeavesNothingBehind) {
  Load();
  Platform::UI::Button* success = view->SuccessBtn();
  // The position is worked out while the button exists, because after Unload the pointer to it is
  // no longer valid.
  const glm::vec2 where = Platform::UI::ScreenCenterOf(success);
  Log::Capture log;
  ASSERT_TRUE(harness->Unload());

  // A tap where the button was reaches nothing of the level.
  Pointer::Tap(where);
  Player::RunFor(3.0);
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_TRUE(harness->LeftOnBus({"ostra", "localization_events."}).empty());
  EXPECT_FALSE(VornBus::HasSubscriber(LocalizatorEvents::ON_CHANGE));
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST(SampleLevelDataTest, FaultyValuesAreRefusedWithAnErrorLine) {
  const std::string good =
      R"({"successButton": [300, 700, 440, 220], "failButton": [780, 700, 440, 220],
          "slider": [540, 1100, 800, 80], "sliderRange": [0, 1]})";
  Log::Capture log;
  // The good text has to parse first, without an error line, so that a refusal below is due to its
  // fault and not to the common values. Its buttons are 480 apart and 440 wide; the overlapping
  // case brings them to 280 apart.
  ASSERT_TRUE(SampleLevelData::Parse(good));
  EXPECT_EQ(log.Count(Log::Level::Error), 0);

  LevelTests::ExpectEachTextRefused<SampleLevelData>({
      {"not json", "{"},
      {"missing button", R"({"successButton": [300, 700, 440, 220], "slider": [540, 1100, 800, 80], "sliderRange": [0, 1]})"},
      {"overlapping buttons",
       R"({"successButton": [500, 700, 440, 220], "failButton": [780, 700, 440, 220], "slider": [540, 1100, 800, 80], "sliderRange": [0, 1]})"},
      {"zero width",
       R"({"successButton": [300, 700, 0, 220], "failButton": [780, 700, 440, 220], "slider": [540, 1100, 800, 80], "sliderRange": [0, 1]})"},
      {"off screen",
       R"({"successButton": [300, 2700, 440, 220], "failButton": [780, 700, 440, 220], "slider": [540, 1100, 800, 80], "sliderRange": [0, 1]})"},
      {"empty slider range",
       R"({"successButton": [300, 700, 440, 220], "failButton": [780, 700, 440, 220], "slider": [540, 1100, 800, 80], "sliderRange": [1, 1]})"},
  });
}

}  // namespace

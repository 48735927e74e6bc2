// The duck pond played through the level framework with its bot and the pointer: both results, the
// cannon's cool-down, a first press before the screen has opened, and a teardown mid-play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Levels/Duck/DuckBallController.h"
#include "Levels/Duck/DuckCannonCotroller.h"
#include "Levels/Duck/DuckClownController.h"
#include "Levels/Duck/DuckLevelView.h"
#include "Levels/Duck/DuckScene.h"
#include "Levels/Duck/DuckTimer.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/Levels/Common/LevelScope.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/DuckBot.h"

using namespace Vorn::Game::Levels::Duck;
using Platform::Player;
using Vorn::Autoplay::DuckBot;
using Vorn::Events::LevelEvents;
namespace Log = Platform::Log;
using Vorn::Game::Component::Sound::WhichSound;

namespace {

// Returns copies, so a list taken at the end of play can be compared exactly with one taken a
// second later.
std::vector<glm::vec3> ClownPositions(const DuckClownController& clowns) {
  std::vector<glm::vec3> positions;
  for (const Clowns& c : clowns.clowns) positions.push_back(c.clownParent->localPosition());
  return positions;
}

// The part pointers are null until Load() has run, so each test calls it first.
class DuckPondTest : public LevelTests::LevelTest {
 protected:
  DuckPondTest() : LevelTest(kDuckSceneName, RegisterDuckScene, 5) {}

  // Loads the level and steps until its input manager runs the cannon.
  void Load() {
    // A fatal failure inside a helper only returns from that helper; the macro makes Load() stop
    // as well.
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    ASSERT_TRUE(FindParts(cannon, clowns, view, timer));
    ASSERT_TRUE(Player::RunUntil([&] { return cannon->GetDragMovement() != nullptr; }, 1.0));
  }

  // Read afresh on each call because a drag moves the mark. Its x and y serve directly as pointer
  // coordinates.
  glm::vec2 Aim() const { return glm::vec2(cannon->dragObjectTransform->position()); }

  DuckCannonCotroller* cannon = nullptr;
  DuckClownController* clowns = nullptr;
  DuckLevelView* view = nullptr;
  DuckTimer* timer = nullptr;
};

TEST_F(DuckPondTest, FifteenHitsBeforeTheClockEndsWin) {
  Load();
  Log::Capture log;
  // With true the bot plays to win; with false, as in the next test, it fires a single shot that
  // hits nothing.
  DuckBot bot(true);

  ASSERT_TRUE(harness->RunUntilEnd(30, [&] { bot.FrameStep(); }));
  EXPECT_GT(timer->timerCount, 0.0f) << "won only after the clock ran out";
  const std::vector<glm::vec3> frozen = ClownPositions(*clowns);
  const int active = clowns->ActiveCount();
  // The bot keeps playing for a second after the end, so a late hit, a moving target or a second
  // end event would show in the checks below.
  harness->RunFor(1.0, [&] { bot.FrameStep(); });

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 1.4f);
  EXPECT_EQ(view->hitClownCount, 15);
  EXPECT_EQ(view->fillLabel->text(), "15/15");
  EXPECT_FLOAT_EQ(view->fillImage->fillAmount(), 1.0f);
  // Every shot the bot counts must have made one throw sound, including over the extra second.
  EXPECT_EQ(CountSound(WhichSound::ThrowBall), bot.Shots());
  EXPECT_FALSE(timer->isCountDownOn);
  EXPECT_EQ(ClownPositions(*clowns), frozen) << "targets move after the end";
  EXPECT_EQ(clowns->ActiveCount(), active) << "a new target came after the end";
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(DuckPondTest, TheClockRunningOutLosesAndFreezesTheTargets) {
  Load();
  DuckBot bot(false);

  // Two seconds more than the 30 s clock, which leaves room for the time before the bot's first
  // press starts it.
  ASSERT_TRUE(harness->RunUntilEnd(32, [&] { bot.FrameStep(); }));
  EXPECT_EQ(timer->timerLabel->text(), "00:00");
  const std::vector<glm::vec3> frozen = ClownPositions(*clowns);
  harness->RunFor(1.0);

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 1.4f);
  EXPECT_EQ(bot.Shots(), 1);
  EXPECT_EQ(view->hitClownCount, 0);
  // The one shot flew over the stall and burst 10.5 m from the camera along the aim's ray.
  auto* balls = Find<DuckBallController>();
  EXPECT_FALSE(balls->ballTransform->sceneObject()->activeSelf());
  const glm::vec3 landed = balls->explodeParticle->transform()->position();
  const glm::vec3 expected = cannon->mainCam->transform()->position() + cannon->LastRay().direction * 10.5f;
  EXPECT_LT(glm::distance(landed, expected), 1e-3f);
  EXPECT_EQ(balls->explodeParticle->playCount(), 1);
  EXPECT_EQ(ClownPositions(*clowns), frozen);
  // Counted after the extra second, so a repeated completion would be caught too.
  EXPECT_EQ(Count("duck_events.level_completed"), 1);
}

TEST_F(DuckPondTest, TheAimMarksPictureIsDrawnWhereTheDragHasMovedTheMark) {
  Load();
  Player::RunFor(1.0);  // the opening animation has grown the picture
  const auto* picture = view->aimImage->sceneObject()->Get<Platform::UI::RectTransform>();
  ASSERT_NE(picture, nullptr);
  const glm::vec2 start = Aim();
  Platform::Pointer::Press(start);
  Player::Step();
  Platform::Pointer::MoveTo(start + glm::vec2(200, 150));
  Player::RunFor(0.5);
  // The pointer moved 250 units (200 across, 150 up), so the mark may still lag behind it and
  // pass; it only has to have clearly left its start.
  EXPECT_GT(glm::distance(Aim(), start), 100.0f) << "the drag moves the aim mark";
  const Platform::UI::Rect drawn = picture->DrawnScreenRect();
  // The rectangle is given by a corner and a size, so half the width is added to get its centre.
  EXPECT_NEAR(drawn.x + drawn.width / 2, Aim().x, 1.0f);
  EXPECT_NEAR(drawn.y + drawn.height / 2, Aim().y, 1.0f);
  EXPECT_GT(drawn.width, 0.0f);
  Platform::Pointer::Release();
}

TEST_F(DuckPondTest, AReleaseDuringTheCoolDownFiresNothing) {
  Load();
  auto shots = [&] { return CountSound(WhichSound::ThrowBall); };

  Platform::Pointer::Tap(Aim());
  Player::RunFor(0.1);
  ASSERT_EQ(shots(), 1);
  EXPECT_TRUE(cannon->IsCoolingDown());
  // The ball wears one of its four icons: tiling 1, one of the offsets, on both maps.
  auto* balls = Find<DuckBallController>();
  auto* ballRenderer = balls->ballTransform->sceneObject()->Get<Platform::MeshRenderer>();
  const glm::vec4 icon = ballRenderer->EffectiveVector("_BaseMap_ST");
  // Both maps must use the same tiling and offset, or the glow would show a different icon from
  // the base picture.
  EXPECT_EQ(icon, ballRenderer->EffectiveVector("_EmissionMap_ST"));
  EXPECT_EQ(glm::vec2(icon.x, icon.y), glm::vec2(1, 1));
  EXPECT_NE(std::find(balls->variantOffsets.begin(), balls->variantOffsets.end(), glm::vec2(icon.z, icon.w)),
            balls->variantOffsets.end());

  Platform::Pointer::Tap(Aim());  // released about 0.13 s after the shot
  Player::RunFor(0.1);
  EXPECT_EQ(shots(), 1);

  Platform::Pointer::Press(Aim());  // held across the end of the cool-down, released after it
  // The release comes about 0.6 s after the first shot. The press itself fell within the
  // cool-down, so this shows that the moment of release decides.
  Player::RunFor(0.4);
  EXPECT_FALSE(cannon->IsCoolingDown());
  Platform::Pointer::Release();
  Player::RunFor(0.1);
  EXPECT_EQ(shots(), 2);

  // With the 0.1 s above, about 0.55 s pass since the second shot, so its own cool-down does not
  // swallow this tap.
  Player::RunFor(0.45);
  Platform::Pointer::Tap(Aim());
  Player::RunFor(0.1);
  EXPECT_EQ(shots(), 3) << "a release after the cool-down fires";
}

TEST_F(DuckPondTest, APressBeforeTheScreenOpensStillStartsTheClock) {
  Load();
  // A precondition: if the opening had already shown the hint, the tap below would no longer be an
  // early press.
  ASSERT_FALSE(view->tutorialGO->activeSelf()) << "the opening animation has already run";

  Platform::Pointer::Tap(Aim());
  Player::RunFor(0.1);
  EXPECT_TRUE(timer->isCountDownOn);
  // Below the full 30 s, the clock is really counting and not just marked as on.
  EXPECT_LT(timer->timerCount, 30.0f);

  // Nobody plays on: the clock that started with that press loses the play.
  ASSERT_TRUE(harness->RunUntilEnd(31));
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  // The early press must be announced once, and the screen opening later must not announce it
  // again.
  EXPECT_EQ(Count("duck_events.player_started"), 1);
}

TEST_F(DuckPondTest, APressBeforeTheScreenOpensKeepsTheHintAway) {
  Load();
  Platform::Pointer::Tap(Aim());
  Player::RunFor(0.1);
  // Makes sure the early press was taken; without it a hidden hint below would prove nothing about
  // the press.
  ASSERT_EQ(Count("duck_events.player_started"), 1);
  Player::RunFor(1.5);  // past the opening animation
  EXPECT_FALSE(view->tutorialGO->activeSelf()) << "the hint came back after the first press";
  EXPECT_TRUE(timer->isCountDownOn);
}

TEST_F(DuckPondTest, UnloadingMidPlayLeavesNothingOfTheLevelBehind) {
  Load();
  Platform::Pointer::Tap(Aim());
  // Long enough for the first shot's cool-down to end, so the second tap fires and puts a new ball
  // in the air.
  Player::RunFor(1.5);
  Platform::Pointer::Tap(Aim());
  Player::RunFor(0.05);  // a ball in flight, clowns sliding, the clock and the cool-down running
  // These two assertions hold the scenario in place: with no ball in flight or no running clock,
  // the unload would have little to clean up.
  ASSERT_TRUE(Find<DuckBallController>()->IsFlying());
  ASSERT_TRUE(timer->isCountDownOn);

  Log::Capture log;
  ASSERT_TRUE(harness->Unload());
  // Events published during the unload itself are allowed, so the check starts from the records
  // that come after it.
  const size_t afterUnload = harness->Records().size();
  // Longer than the whole 30 s clock, so a timer that survived the unload would run out and
  // publish within this time.
  Player::RunFor(35.0);

  for (size_t i = afterUnload; i < harness->Records().size(); ++i) {
    // rfind with position 0 gives 0 only when the key begins with the prefix:
    // "duck_events.player_started" gives 0 and fails, a key of another group gives npos.
    EXPECT_NE(harness->Records()[i].key.rfind("duck_events.", 0), 0u) << harness->Records()[i].key;
  }
  EXPECT_TRUE(harness->LeftOnBus({"duck_events."}).empty());
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

}  // namespace

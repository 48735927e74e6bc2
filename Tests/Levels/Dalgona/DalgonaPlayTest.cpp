// Whole dalgona plays by the bot, the saved biscuit index, and tearing the level down mid-play.
#include <limits>

#include "Platform/Log/Log.h"
#include "Platform/Render/PaintableTexture.h"
#include "Runtime/Data/DataView.h"
#include "Tests/Levels/Dalgona/DalgonaFixture.h"

namespace DalgonaTests {
namespace {

namespace Log = Platform::Log;
using Vorn::Game::Component::Sound::WhichSound;

// The parameter is the saved biscuit index that a play starts from.
class DalgonaWinTest : public DalgonaTest, public ::testing::WithParamInterface<int> {};

TEST_P(DalgonaWinTest, WinningBotCutsTheOutlineCracksEveryPieceAndSucceedsOnce) {
  // The index is stored before Load because the level picks its biscuit from it while starting.
  Vorn::Data::DataView::Data().DalgonaChallangeLevelIndex = GetParam();
  Load();
  Log::Capture log;
  DalgonaBot bot(true);

  ASSERT_TRUE(harness->RunUntilEnd(60, [&] { bot.FrameStep(); }));
  EXPECT_GT(timer->_timeRemaining, 0.0f) << "won only after the clock ran out";
  // The bot keeps acting for two seconds after the end, so a second result or one crack too many
  // would show in the counts below.
  harness->RunFor(2.0, [&] { bot.FrameStep(); });

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 0.0f);
  const int pieces = static_cast<int>(level->currentBiscuitLevel.crackDataHolder.size());
  // The level's counter, the bot's own count and the break sounds must all equal the number of
  // pieces, so a piece cracked twice or skipped shows up in at least one of them.
  EXPECT_EQ(level->crackCounter, pieces);
  EXPECT_EQ(bot.Cracks(), pieces);
  EXPECT_EQ(CountSound(WhichSound::CookieBreak), pieces);
  EXPECT_EQ(level->_currentLevelIndex, GetParam());
  // The running level keeps the index it played while the saved one moves on. Starting from 3, the
  // play stays on biscuit 3 and saves 4, which wraps to biscuit 0 when there are four.
  EXPECT_EQ(Vorn::Data::DataView::Data().DalgonaChallangeLevelIndex, GetParam() + 1) << "a win brings the next biscuit";
  for (const auto& point : level->currentBiscuitLevel.hitPointsColliders) EXPECT_FALSE(point->enabled());
  EXPECT_EQ(Count("dalgona_level.set_level_success"), 1);
  EXPECT_EQ(Count("dalgona_level.set_level_failed"), 0);
  EXPECT_EQ(CountSound(WhichSound::GunFire), 0);
  EXPECT_EQ(timer->percentText->text().substr(0, 1), "%");
  EXPECT_GE(control->qmPaintableMeshTexture->ClearCount(), 2) << "cleared at creation and at the success";
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

// Every biscuit of the data file can be finished.
INSTANTIATE_TEST_SUITE_P(Biscuits, DalgonaWinTest, ::testing::Values(0, 1, 2, 3));

TEST_F(DalgonaTest, AWinAtTheSavedIndexLimitBringsTheNextBiscuitWithoutOverflow) {
  constexpr int kLimit = std::numeric_limits<int>::max();
  Vorn::Data::DataView::Data().DalgonaChallangeLevelIndex = kLimit;
  Load();
  const int count = static_cast<int>(level->levelBiscuitDatas.size());
  const int played = level->_currentLevelIndex;
  // With the four shipped biscuits 2147483647 % 4 is 3, so the play runs on the last one.
  EXPECT_EQ(played, kLimit % count);
  DalgonaBot bot(true);
  ASSERT_TRUE(harness->RunUntilEnd(60, [&] { bot.FrameStep(); }));
  ASSERT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  const int next = Vorn::Data::DataView::Data().DalgonaChallangeLevelIndex;
  EXPECT_GE(next, 0);
  // Adding one to the largest int would overflow, so the saved number itself is left open. It must
  // be non-negative and lead to the following biscuit, here (3 + 1) % 4 = 0.
  EXPECT_EQ(DalgonaLevelController::BiscuitIndex(next, count), (played + 1) % count);
}

TEST_F(DalgonaTest, LosingBotPushesTheNeedleOffTheBiscuitAndFailsOnceAfterTheCameraMove) {
  Load();
  DalgonaBot bot(false);

  ASSERT_TRUE(Player::RunUntil([&] { bot.FrameStep(); return control->IsEnded(); }, 20.0));
  EXPECT_GE(control->dist, control->maxNeedleMoveRadius);
  EXPECT_TRUE(control->myGunner->activeSelf());
  EXPECT_FALSE(control->penTransform->sceneObject()->activeSelf());
  EXPECT_EQ(harness->EndCount(), 0) << "the end waits for the fail camera move";
  // The wait covers the camera move of about a second. The shot has to have sounded by then, and
  // the end must follow within another 0.2 s.
  Player::RunFor(1.05);
  EXPECT_EQ(CountSound(WhichSound::GunFire), 1) << "the gun fires as the camera move ends";
  ASSERT_TRUE(harness->RunUntilEnd(0.2, [&] { bot.FrameStep(); }));
  harness->RunFor(2.0, [&] { bot.FrameStep(); });

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 0.0f);
  // A loss leaves the saved index alone, so the same biscuit comes up again.
  EXPECT_EQ(Vorn::Data::DataView::Data().DalgonaChallangeLevelIndex, 0);
  // The direct fail publishes no DALGONA_FAIL; only the clock stops.
  EXPECT_EQ(Count("dalgona_level.set_level_failed"), 0);
  EXPECT_FALSE(timer->_isCountingDown);
}

// Pairs a saved index with the biscuit it should bring up. With four biscuits 4 wraps to 0 and -1
// to 3.
struct IndexCase {
  int saved;
  int biscuit;
};

class DalgonaIndexTest : public DalgonaTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(DalgonaIndexTest, TheSavedIndexPicksTheBiscuitItsNeedleStartAndItsCarvingCamera) {
  const DalgonaSceneData data = FileData();
  // The loop below and the expected indices take four biscuits for granted, so another number has
  // to stop the test here.
  ASSERT_EQ(data.biscuits.size(), 4u);
  Vorn::Data::DataView::Data().DalgonaChallangeLevelIndex = GetParam().saved;
  Load();
  const int expected = GetParam().biscuit;

  EXPECT_EQ(level->_currentLevelIndex, expected);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(level->bisquits[i]->activeSelf(), i == expected) << "biscuit " << i;
  EXPECT_EQ(control->penTransform->localPosition(), data.biscuits[expected].penStart);
  EXPECT_EQ(level->lineRenderer->GetPositions(), data.biscuits[expected].points);
  // The camera's place is compared after the intro, since that is when it has arrived at the
  // biscuit's carving position.
  StartCarving();
  EXPECT_EQ(control->cameraTransform->localPosition(), data.biscuits[expected].cameraCut);
}

// A saved index below zero (a damaged save) still picks a biscuit rather than reading before the list.
INSTANTIATE_TEST_SUITE_P(Indices, DalgonaIndexTest,
                         ::testing::Values(IndexCase{0, 0}, IndexCase{1, 1}, IndexCase{2, 2}, IndexCase{3, 3},
                                           IndexCase{4, 0}, IndexCase{-1, 3}));

TEST_F(DalgonaTest, UnloadingMidPlayLeavesNothingOnTheBusAndNothingRuns) {
  Load();
  Log::Capture log;
  StartCarving();
  // HoldNeedleAt leaves the pointer pressed, so the level is torn down in the middle of a stroke;
  // the release comes after the unload, when nothing may respond to it.
  HoldNeedleAt({0.2f, 0.1f}, 0.3);
  ASSERT_TRUE(harness->Unload());
  Platform::Pointer::Release();
  Player::RunFor(3.0);

  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_TRUE(harness->LeftOnBus({"dalgona_level."}).empty());
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(DalgonaTest, UnloadingDuringTheFailCameraMoveSendsNoEnd) {
  Load();
  Log::Capture log;
  StartCarving();
  // The target lies about 0.68 from the needle's origin (the root of 0.48² + 0.48²), far enough
  // out to lose by distance, which the next line confirms.
  HoldNeedleAt({0.48f, 0.48f}, 0.3);
  ASSERT_TRUE(control->IsEnded());
  // The needle was lost at most 0.3 s ago and the fail camera move takes about a second, so the
  // unload falls between the loss and the end it would have sent.
  ASSERT_TRUE(harness->Unload());
  Platform::Pointer::Release();
  Player::RunFor(3.0);

  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_TRUE(harness->LeftOnBus({"dalgona_level."}).empty());
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

}  // namespace
}  // namespace DalgonaTests

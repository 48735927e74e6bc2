// Whole plays by the bot, and tearing the level down in the middle of a play.

#include "Platform/Async/FrameScheduler.h"
#include "Platform/Log/Log.h"
#include "Platform/Tween/Tweens.h"
#include "Tests/Levels/RedGreen/RedGreenFixture.h"

namespace RedGreenTests {
namespace {

// Runs whole plays over several random seeds, then unloads the scene at chosen points of the light
// cycle. The seed changes the length of the greens, so the bot has to reach its result under
// different timings. Both kinds of test keep stepping frames after the event of interest, because
// a repeated end or a late publish would only show up then.
class RedGreenPlay : public RedGreenTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(RedGreenPlay, WinningBotCrossesTheLineInTimeAndTheLevelSucceedsOnce) {
  Load(std::nullopt, GetParam());
  PlayBot(true, 40);
  Platform::Player::RunFor(4);  // the end effects play; nothing more may be reported

  const auto ends = Ends();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].end->Result, LevelEvents::GameResult::Success);
  EXPECT_FLOAT_EQ(ends[0].end->ShowDelay, 3.0f);
  // The first light marks the start of the play, so the limit is measured from there and not from
  // loading.
  EXPECT_LT(ends[0].time - Lights().front().time, RedGreenGameManager::kPlayTime);
  EXPECT_TRUE(Runner(0)->IsAlive());
  EXPECT_TRUE(Runner(0)->IsPass());
  EXPECT_TRUE(Game()->IsThatState(GameStates::Win));
}

TEST_P(RedGreenPlay, LosingBotIsShotAtTheFirstRedAndTheLevelFailsOnce) {
  Load(std::nullopt, GetParam());
  PlayBot(false, 40);
  Platform::Player::RunFor(4);

  const auto ends = Ends();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].end->Result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(ends[0].end->ShowDelay, 2.0f);
  // Guards the front() below, which is undefined on an empty list.
  ASSERT_FALSE(Lights(LightState::Red).empty());
  EXPECT_GT(ends[0].time, Lights(LightState::Red).front().time);
  EXPECT_FALSE(Runner(0)->IsAlive());
  EXPECT_FALSE(Runner(0)->IsPass());
  // The light stops changing at the end.
  EXPECT_LT(Lights().back().time, ends[0].time);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RedGreenPlay, ::testing::Values(1u, 2u, 7u, 42u, 1234u, 99999u));

// Unloading the scene in each part of the light cycle leaves nothing of the level behind.
struct Moment {
  const char* name;
  // Polled before each frame; the unload happens at the first frame where it holds.
  std::function<bool(const RedGreenTest&)> reached;
};

void PrintTo(const Moment& m, std::ostream* out) { *out << m.name; }

class RedGreenTeardown : public RedGreenTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(RedGreenTeardown, UnloadMidPlayLeavesNoLevelTopicOrPendingWork) {
  Load();
  Vorn::Autoplay::RedGreenBot bot(true);
  const double limit = Platform::Time::unscaledTime() + 30;
  while (!GetParam().reached(*this) && Platform::Time::unscaledTime() < limit) {
    bot.FrameStep();
    Platform::Player::Step();
  }
  // The loop also stops at its 30 s limit, so the moment is checked again before unloading.
  ASSERT_TRUE(GetParam().reached(*this)) << GetParam().name;
  ASSERT_TRUE(Ends().empty());

  Platform::Log::Capture log;
  // Publishes from before the unload are legitimate, so only records from this index on are
  // checked.
  const size_t before = seen.size();
  ASSERT_NE(Platform::SceneLoader::UnloadSceneAsync("RedGreenTestLevel"), nullptr);
  // Long enough for cancelled waits to drop out, too short for the doll's 0.2 s aim to run out.
  for (int i = 0; i < 8; ++i) {
    bot.FrameStep();
    Platform::Player::Step();
  }
  // Eight frames of 1/60 s make about 0.13 s, so a 0.2 s aim that was not cancelled would still be
  // counted here.
  EXPECT_EQ(Platform::Async::FrameScheduler::Count(Platform::LoopStage::FrameStep), 0);
  // Ten seconds outlast the longest green and turn together (7 + 1.7 s), so a surviving timer
  // would have fired by the end.
  for (int i = 0; i < 600; ++i) {
    bot.FrameStep();
    Platform::Player::Step();
  }

  EXPECT_EQ(Game(), nullptr);
  for (size_t i = before; i < seen.size(); ++i) EXPECT_FALSE(IsLevelTopic(seen[i])) << seen[i].key;
  EXPECT_EQ(log.Count(Platform::Log::Level::Error), 0);
  EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), 0);
}

// A published light is required as well, so the state held before the play starts does not count
// as green.
bool InGreen(const RedGreenTest& t) {
  return !t.Lights().empty() && t.Game()->GetLightState() == LightState::Green;
}
// Looks at the history, so it stays true once the first turn has been published.
bool Turning(const RedGreenTest& t) { return !t.Lights(LightState::ReadyToRed).empty(); }
bool Aiming(const RedGreenTest& t) { return t.Doll() && t.Doll()->IsQueueRunning(); }
bool AfterLastShot(const RedGreenTest& t) {
  return !t.Lights(LightState::Red).empty() && !t.Doll()->IsQueueRunning() &&
         t.Game()->GetLightState() == LightState::Red;
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so "after the last
// shot" becomes "after_the_last_shot".
std::string MomentName(const ::testing::TestParamInfo<Moment>& p) {
  std::string name = p.param.name;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Moments, RedGreenTeardown,
                         ::testing::Values(Moment{"green", InGreen}, Moment{"turning", Turning},
                                           Moment{"aiming", Aiming}, Moment{"after the last shot", AfterLastShot}),
                         MomentName);

}  // namespace
}  // namespace RedGreenTests

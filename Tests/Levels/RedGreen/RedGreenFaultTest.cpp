// Red phases that start with nobody to shoot, presses in the half second after a phase's last shot,
// and replacement runners.

#include "Tests/Levels/RedGreen/RedGreenFixture.h"

namespace RedGreenTests {
namespace {

// Plays the red-green level with a shoot list of the test's own, so each case knows which red
// phase shoots whom. A tap starts the play, the frame loop runs until a chosen light or shot
// appears, and the checks then read the recorded publishes and the runners' state. The recorded
// times matter as much as the messages, since a phase with nobody to shoot differs from a normal
// one only in its length. Scenarios that press do so after the queue has emptied, the case where
// the player is the only one left to shoot.
struct EmptyRed {
  const char* name;
  std::vector<std::vector<int>> shootList;
  // Counts from zero: the list {{2}} serves red 0 and leaves red 1 empty, while {{99}} queues
  // nobody even for red 0.
  size_t emptyRed;  // the first red phase with nobody queued
};

void PrintTo(const EmptyRed& c, std::ostream* out) { *out << c.name; }

class RedGreenEmptyRed : public RedGreenTest, public ::testing::WithParamInterface<EmptyRed> {};

TEST_P(RedGreenEmptyRed, RedWithNobodyQueuedStillTurnsGreenAfterItsHold) {
  Load(WithShootList(GetParam().shootList));
  StartIdle();
  const size_t red = GetParam().emptyRed;
  // A green lasts at most 7 s and the turn 1.7 s, so even the second red, after one shot and its
  // hold, comes by about 18.3 s.
  RunUntil([&] { return Lights(LightState::Red).size() > red; }, 25, "the empty red");
  EXPECT_TRUE(Doll()->ShootQueue().empty());

  const double redAt = Lights(LightState::Red)[red].time;
  // Green 0 comes before red 0, so the green that ends red n has index n + 1 and exists once the
  // count exceeds n + 1.
  RunUntil([&] { return Lights(LightState::Green).size() > red + 1; }, 2, "the green after it");
  const double greenAt = Lights(LightState::Green)[red + 1].time;
  // With no shots to add 0.39 s each, the phase is the bare hold, seen at the first frame on or
  // after 0.5 s.
  EXPECT_GE(greenAt - redAt, 0.5 - 1e-3);
  EXPECT_LT(greenAt - redAt, 0.5 + kFrame + 1e-3);
  EXPECT_EQ(Sounds(WhichSound::Hurt, redAt, greenAt), 0);
  EXPECT_TRUE(Ends().empty());
}

INSTANTIATE_TEST_SUITE_P(Lists, RedGreenEmptyRed,
                         ::testing::Values(EmptyRed{"ShootListUsedUp", {{2}}, 1},
                                           EmptyRed{"NobodyOnTheList", {{99}}, 0}),
                         [](const ::testing::TestParamInfo<EmptyRed>& p) { return std::string(p.param.name); });

TEST_F(RedGreenTest, PressingOnARedWithNobodyQueuedGetsThePlayerShot) {
  Load(WithShootList({{2}}));
  StartIdle();
  RunUntil([this] { return Lights(LightState::Red).size() == 2; }, 25, "the second red");
  const double redAt = Lights(LightState::Red)[1].time;
  // The pointer stays down from here on, with no release, so the press is seen while the light is
  // red.
  Press();
  RunUntil([this] { return !Ends().empty(); }, 2, "the shot");

  const auto ends = Ends();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].end->Result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(ends[0].end->ShowDelay, 2.0f);
  EXPECT_FALSE(Runner(0)->IsAlive());
  // Shot at once: one 0.39 s shot after the press reached the runner, and no green in between.
  EXPECT_LT(ends[0].time - redAt, 0.39 + 4 * kFrame);
  // One green came before each of the two reds; a third would mean the hold ran out before the
  // shot.
  EXPECT_EQ(Lights(LightState::Green).size(), 2u);
}

TEST_F(RedGreenTest, PressingJustAfterThePhasesLastShotGetsThePlayerShot) {
  Load(WithShootList({{2}}));
  StartIdle();
  RunUntil([this] { return !Runner(2)->IsAlive(); }, 15, "runner 2's shot");
  // The phase's half-second hold before green has begun.
  ASSERT_EQ(Game()->GetLightState(), LightState::Red);
  ASSERT_FALSE(Doll()->IsQueueRunning());
  Press();
  RunUntil([this] { return !Ends().empty(); }, 2, "the shot");

  const auto ends = Ends();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].end->Result, LevelEvents::GameResult::Fail);
  EXPECT_FALSE(Runner(0)->IsAlive());
  EXPECT_EQ(Lights(LightState::Green).size(), 1u);  // the light never went back to green
}

// Which runner is shot, and whether runner 7 should then be brought in.
struct Replacement {
  const char* name;
  int shot;
  bool brought;
};

void PrintTo(const Replacement& c, std::ostream* out) { *out << c.name; }

class RedGreenReplacement : public RedGreenTest, public ::testing::WithParamInterface<Replacement> {};

TEST_P(RedGreenReplacement, ShotRunnerBringsAReplacementBesideThePlayerUnlessItIsRunnerOne) {
  const RedGreenSceneData data = WithShootList({{GetParam().shot}});
  Load(data);
  StartIdle();
  RunUntil([this] { return Lights(LightState::Green).size() == 2; }, 15, "the green after the first red");
  Platform::Player::RunFor(0.6);  // the replacement's slide

  // Runner 7 is the next one waiting, so it is looked at in both cases: active after runner 2 is
  // shot, still inactive after runner 1.
  RedGreenPlayerBehaviour* replacement = Runner(7);
  EXPECT_FALSE(Runner(GetParam().shot)->IsAlive());
  EXPECT_EQ(replacement->sceneObject()->activeSelf(), GetParam().brought);
  EXPECT_EQ(AI()->NextCharIndex(), GetParam().brought ? 7 : 6);
  if (GetParam().brought) {
    EXPECT_TRUE(replacement->IsAlive());
    // Offsets are stored from runner 1 on, as id 0 is the player, so runner 2 uses entry 1. They
    // are relative to where the player stands.
    const glm::vec3 expected = Runner(0)->transform()->position() + data.aiPosByPlayerBased[GetParam().shot - 1];
    const glm::vec3 at = replacement->transform()->position();
    EXPECT_NEAR(at.x, expected.x, 0.05f);
    EXPECT_NEAR(at.z, expected.z, 0.5f);  // it has started running with the new green
  }
}

INSTANTIATE_TEST_SUITE_P(Shots, RedGreenReplacement,
                         ::testing::Values(Replacement{"RunnerTwo", 2, true}, Replacement{"RunnerOne", 1, false}),
                         [](const ::testing::TestParamInfo<Replacement>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace RedGreenTests

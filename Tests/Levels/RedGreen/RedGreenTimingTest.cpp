// The light cycle's timings for a seed, the clock in physics-step time, and being shot for pressing
// on red (and not for coasting into it).

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "Levels/RedGreen/RedGreenLightManager.h"
#include "Platform/Render/Renderer.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Tests/Levels/RedGreen/RedGreenFixture.h"

namespace RedGreenTests {
namespace {

constexpr double kShot = 0.39;  // aim delay 0.2 + aim move 0.19
// A tween takes its first step in the frame it starts, so a shot may land one frame early.
constexpr double kFrameEarly = 1.0 / 60.0 + 1e-3;

class RedGreenCycle : public RedGreenTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(RedGreenCycle, GreenLastsFivePlusTheSeededDrawThenTurnAndRedFollow) {
  Load(std::nullopt, GetParam());
  // The first draw after the seed is the first green's spread.
  Platform::Random::Seed(GetParam());
  const float spread = Platform::Random::Range(-2.0f, 2.0f);
  Platform::Random::Seed(GetParam());
  StartIdle();
  RunUntil([this] { return Lights(LightState::Green).size() >= 2; }, 20, "the second green");

  const auto lights = Lights();
  ASSERT_GE(lights.size(), 4u);
  EXPECT_EQ(lights[0].light, LightState::Green);
  EXPECT_EQ(lights[1].light, LightState::ReadyToRed);
  EXPECT_EQ(lights[2].light, LightState::Red);
  EXPECT_EQ(lights[3].light, LightState::Green);

  const double green = lights[1].time - lights[0].time;
  EXPECT_GE(green, 5.0 + spread - 1e-3);
  EXPECT_LT(green, 5.0 + spread + kFrame + 1e-3);

  const double turn = lights[2].time - lights[1].time;
  EXPECT_GE(turn, 1.7 - 1e-3);
  EXPECT_LT(turn, 1.7 + 2 * kFrame + 1e-3);

  // Red ends half a second after its last shot; each shot takes 0.39 s.
  const int shots = Sounds(WhichSound::Hurt, lights[2].time, lights[3].time);
  EXPECT_GE(shots, 1);
  EXPECT_EQ(Sounds(WhichSound::GunFire, lights[2].time, lights[3].time), 1);
  const double red = lights[3].time - lights[2].time;
  EXPECT_GE(red, kShot * shots + 0.5 - shots * kFrameEarly);
  EXPECT_LT(red, kShot * shots + 0.5 + (2 * shots + 2) * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RedGreenCycle, ::testing::Values(1u, 5u, 77u, 2024u));

TEST_F(RedGreenTest, ClockCountsPhysicsStepsNotFrameTime) {
  Platform::Player::SetFrameDelta(0.05f);  // 2 or 3 physics steps a frame
  Load();
  StartIdle();
  ASSERT_TRUE(Game()->IsThatState(GameStates::Play));
  int steps = 0;
  Platform::Player::AddHook(Platform::LoopStage::PhysicsTick, [&steps] { ++steps; });
  const float before = Game()->Timer();
  const double start = Platform::Time::time();

  for (int i = 0; i < 7; ++i) Platform::Player::Step();

  EXPECT_NEAR(Game()->Timer(), before - steps * Platform::Time::fixedDeltaTime(), 1e-4);
  // 0.35 s of frames is never a whole number of 0.02 s steps, so the two counts differ.
  EXPECT_GT(std::abs((Platform::Time::time() - start) - steps * Platform::Time::fixedDeltaTime()), 0.005);
}

TEST_F(RedGreenTest, ClockShowsFullTimeAtTheFirstStepAndFailsAtZero) {
  Load();
  Platform::Pointer::Tap({540, 800});
  Platform::Player::Step();  // the press: the play starts
  Platform::Player::Step();  // first physics step of the play
  EXPECT_EQ(UI()->timer->text(), "00:31");
  EXPECT_EQ(UI()->timer->color(), glm::vec4(1, 1, 1, 1));
  EXPECT_FALSE(UI()->tutorial->activeSelf());

  RunUntil([this] { return !Ends().empty(); }, 35, "the end");
  const auto ends = Ends();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].end->Result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(ends[0].end->ShowDelay, 2.0f);
  EXPECT_NEAR(ends[0].time - Lights().front().time, 31.0, 0.05);
  EXPECT_EQ(UI()->timer->text(), "00:00");
  EXPECT_EQ(UI()->timer->color(), glm::vec4(1, 0, 0, 1));
  EXPECT_TRUE(Runner(0)->IsAlive());

  Platform::Player::RunFor(3);
  EXPECT_EQ(Ends().size(), 1u);
}

TEST_F(RedGreenTest, ClockTextIsMinutesAndSecondsAndTurnsRedFromSixSeconds) {
  Load();
  struct Case {
    float time;
    const char* text;
    bool red;
  };
  for (const Case& c : {Case{31, "00:31", false}, Case{6.01f, "00:06", false}, Case{6, "00:06", true},
                        Case{0.5f, "00:00", true}, Case{75.9f, "01:15", false}}) {
    UI()->UpdateText(c.time);
    EXPECT_EQ(UI()->timer->text(), c.text) << c.time;
    EXPECT_EQ(UI()->timer->color(), c.red ? glm::vec4(1, 0, 0, 1) : glm::vec4(1, 1, 1, 1)) << c.time;
  }
}

TEST_F(RedGreenTest, LampsStopLightAndWarningFollowTheLight) {
  Load();
  auto* lamps = Platform::SceneLoader::FindFirst<RedGreenLightManager>();
  EXPECT_TRUE(UI()->tutorial->activeSelf());
  StartIdle();
  std::set<std::array<float, 3>> lampColours;
  struct Case {
    LightState light;
    const char* lamps;
    const char* stopLight;
    bool warning;
  };
  for (const Case& c : {Case{LightState::ReadyToRed, "LightFlash", "StopLight", true},
                        Case{LightState::Red, "LightOn", "StopLight", true},
                        Case{LightState::Green, "LightOff", "RunLight", false}}) {
    const size_t before = Lights(c.light).size();
    RunUntil([&] { return Lights(c.light).size() > before; }, 10, "the next light");
    Platform::Player::RunFor(0.3);  // the cross-fades and the doll's turn are over
    EXPECT_TRUE(lamps->anim->CurrentStateNow(0).IsName(c.lamps)) << c.lamps;
    EXPECT_TRUE(UI()->stopLight->CurrentStateNow(0).IsName(c.stopLight)) << c.stopLight;
    EXPECT_EQ(UI()->warning->activeSelf(), c.warning);
    // What is seen follows the states: the stop light is red while it says stop, green otherwise, and
    // the lamps take a colour of their own in each of their three states.
    const glm::vec4 stop = UI()->stopLight->sceneObject()->Get<Platform::UI::Image>()->color();
    EXPECT_EQ(stop.r > stop.g, c.warning) << c.stopLight;
    const Platform::Color lamp = lamps->sceneObject()->Get<Platform::Renderer>()->EffectiveColor("_BaseColor");
    lampColours.insert({lamp.r, lamp.g, lamp.b});
    // The doll has its back to the field on green and faces it while it turns and on red.
    Platform::Transform* pivot = Doll()->transform()->Children().front();
    EXPECT_NEAR((pivot->localRotation() * glm::vec3(0, 0, 1)).z, c.warning ? 1.0f : -1.0f, 0.01f) << c.stopLight;
  }
  EXPECT_EQ(lampColours.size(), 3u);
}

TEST_F(RedGreenTest, TheGrownBeamReachesTheRunnerItAimsAt) {
  Load();
  Press();
  RunUntil([this] { return Doll()->IsQueueRunning(); }, 15, "the first shot");
  Platform::Player::RunFor(0.33);  // aimed and grown; the hit comes at 0.39 s
  const glm::vec3 tip = Doll()->fireLaser->TransformPoint({1.0f / 15.75f, 0, 0});
  float nearest = 1e9f;
  for (const auto& runner : Doll()->players) {
    nearest = std::min(nearest, glm::distance(tip, runner->transform()->position()));
  }
  EXPECT_LT(nearest, 0.5f);
}

TEST_F(RedGreenTest, HoldingOnRedQueuesThePlayerWhoIsShotAtItsTurn) {
  Load();
  Press();
  RunUntil([this] { return !Ends().empty(); }, 15, "the end");

  ASSERT_EQ(Lights(LightState::Red).size(), 1u);
  const double red = Lights(LightState::Red).front().time;
  const auto ends = Ends();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].end->Result, LevelEvents::GameResult::Fail);
  // The runners picked before it go first, 0.39 s each; the player's shot is the phase's last.
  const int shots = Sounds(WhichSound::Hurt, red, ends[0].time);
  const auto& history = Doll()->ShootHistory();
  ASSERT_FALSE(history.empty());
  EXPECT_EQ(history.back(), 0);
  EXPECT_EQ(shots, static_cast<int>(history.size()));
  EXPECT_GE(ends[0].time - red, kShot * shots - shots * kFrameEarly);
  EXPECT_LT(ends[0].time - red, kShot * shots + (2 * shots + 2) * kFrame);
  EXPECT_FALSE(Runner(0)->IsAlive());
}

TEST_F(RedGreenTest, ReleasingBeforeRedAndCoastingIntoItIsSafe) {
  Load();
  Press();
  RunUntil([this] { return !Lights(LightState::ReadyToRed).empty(); }, 10, "the turn");
  Platform::Player::RunFor(1.55);
  Release();
  RunUntil([this] { return !Lights(LightState::Red).empty(); }, 1, "red");
  EXPECT_GT(Runner(0)->RawInputValue(), 0.0f);  // still moving on red

  RunUntil([this] { return Lights(LightState::Green).size() >= 2; }, 5, "the next green");
  EXPECT_TRUE(Runner(0)->IsAlive());
  const auto& history = Doll()->ShootHistory();
  EXPECT_EQ(std::count(history.begin(), history.end(), 0), 0);
  EXPECT_TRUE(Ends().empty());
}

}  // namespace
}  // namespace RedGreenTests

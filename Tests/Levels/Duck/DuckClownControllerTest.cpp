// The clown chains on a bare stall: slide and gap timings, hits, a stall without a free clown and
// hits on objects that are not clowns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Levels/Duck/DuckClownController.h"
#include "Levels/Duck/DuckLevelEvents.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"
#include "Runtime/Events/VornBus.h"

using namespace Vorn::Game::Levels::Duck;
using Platform::Player;
using Platform::SceneLoader;
using Vorn::Events::VornBus;
namespace Log = Platform::Log;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Kept at file level because the registered builder takes only the scene. A test that wants
// another number must set it before Load(), which runs the builder.
int clownCount = 3;

void BuildStall(Platform::Scene& scene) {
  auto* controller = scene.CreateSceneObject("Clowns")->AddComponent<DuckClownController>();
  for (int i = 0; i < clownCount; ++i) {
    Platform::SceneObject* clown = scene.CreateSceneObject("Clown" + std::to_string(i));
    clown->SetTag("Enemy");
    clown->SetActive(false);
    Clowns record;
    record.clownParent = clown->transform();
    record.startPositon = {-3.0f, static_cast<float>(i), 0};
    // Each clown has its own row, so clown 2 slides from (-3, 2, 0) to (3, 2, 0) and its position
    // never mixes with another's.
    record.endPositon = {3.0f, static_cast<float>(i), 0};
    controller->clowns.push_back(record);
  }
}

struct Change {
  int clown;
  bool active;
  double time;
};

class DuckClownControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    VornBus::ResetForTests();
    // A fixed seed makes the draws from Platform::Random repeat from run to run.
    Platform::Random::Seed(11);
    // The value outlives a test in the same process, so the one-clown test would otherwise leave 1
    // behind for the next.
    clownCount = 3;
    SceneLoader::Register("DuckStallTest", BuildStall);
  }
  void TearDown() override {
    Player::Reset();
    VornBus::ResetForTests();
  }

  DuckClownController* Load() {
    // Taken before the scene loads, so a clown that starts during the load is recorded at about 0
    // s.
    start = Platform::Time::time();
    SceneLoader::LoadScene("DuckStallTest", Platform::LoadMode::Additive);
    auto* controller = SceneLoader::FindFirst<DuckClownController>();
    // The first states are stored before Note() compares against them, and this also gives `was`
    // one entry per clown, which Note() indexes.
    for (const Clowns& clown : controller->clowns) was.push_back(clown.isActive);
    Note(*controller);
    return controller;
  }

  // Records every change of a clown's state since the last call.
  void Note(const DuckClownController& controller) {
    for (size_t i = 0; i < controller.clowns.size(); ++i) {
      const bool now = controller.clowns[i].isActive;
      // The second condition records a clown that is already active at load, where `was` equals
      // the present state. With states {false, true, false} the first call stores {1, true, 0};
      // from then on the list is no longer empty and only real flips are added.
      if (now != was[i] || (changes.empty() && now)) changes.push_back({static_cast<int>(i), now, Since()});
      was[i] = now;
    }
  }

  // States are noted after every step, so a recorded time is at most one step late. A clown that
  // left and came back within one step would not show up.
  void Run(const DuckClownController& controller, double seconds) {
    const double until = Since() + seconds;
    // The small margin absorbs rounding in the summed frame times, which could otherwise cost one
    // extra step.
    while (Since() < until - 1e-6) {
      Player::Step();
      Note(controller);
    }
  }

  double Since() const { return Platform::Time::time() - start; }

  double start = 0;
  std::vector<bool> was;
  std::vector<Change> changes;
};

// Every time a clown leaves the stall, some clown enters 0.5 s later.
void ExpectRespawnAfterEveryExit(const std::vector<Change>& changes, double lastTime) {
  for (const Change& exit : changes) {
    // An exit too close to the end of the run has no time left to show its successor. With
    // lastTime 9.8, an exit at 9.5 would need the record to reach about 10.03, so it is skipped.
    if (exit.active || exit.time + 0.5 + 2 * kFrame > lastTime) continue;
    bool followed = false;
    for (const Change& enter : changes) {
      // Any clown may be the successor. An exit at 3.0 s accepts an entry between about 3.483 and
      // 3.533 s.
      followed |= enter.active && enter.time > exit.time + 0.5 - kFrame && enter.time < exit.time + 0.5 + 2 * kFrame;
    }
    EXPECT_TRUE(followed) << "clown " << exit.clown << " left at " << exit.time << " with no clown 0.5 s later";
  }
}

TEST_F(DuckClownControllerTest, TwoChainsEachSlideThreeSecondsAndRefillAfterHalfASecond) {
  DuckClownController* controller = Load();
  EXPECT_EQ(controller->ActiveCount(), 1) << "the first chain starts when the stall is created";

  Run(*controller, 0.5 - kFrame);
  EXPECT_EQ(controller->ActiveCount(), 1) << "the second chain waits 0.5 to 0.8 s";
  // Together with the run above this reaches about 0.817 s, one frame past the longest wait of 0.8
  // s.
  Run(*controller, 0.3 + 2 * kFrame);
  EXPECT_EQ(controller->ActiveCount(), 2);

  // One round of a chain is 3 s of slide and 0.5 s of gap, so 9 s holds at least two rounds of
  // both chains.
  Run(*controller, 9.0);
  ExpectRespawnAfterEveryExit(changes, Since());
  for (const Change& enter : changes) {
    if (!enter.active) continue;
    for (const Change& exit : changes) {
      // The changes are in time order, so the first later exit of the same clown is the one that
      // ends this entry. The break keeps it from being paired with later slides, and an entry
      // still open at the end is left unchecked.
      if (exit.active || exit.clown != enter.clown || exit.time <= enter.time) continue;
      EXPECT_NEAR(exit.time - enter.time, 3.0, 2 * kFrame) << "an unhit clown crosses in 3 s";
      break;
    }
  }
  EXPECT_LE(controller->ActiveCount(), 2);
}

TEST_F(DuckClownControllerTest, AHitClownLeavesAtOnceAndIsReplacedHalfASecondLater) {
  DuckClownController* controller = Load();
  // By 1 s both chains have started, since the second waits at most 0.8 s.
  Run(*controller, 1.0);
  int hit = -1;
  for (size_t i = 0; i < controller->clowns.size(); ++i) {
    if (controller->clowns[i].isActive) hit = static_cast<int>(i);
  }
  // Stops the test before -1 is cast to size_t and used as an index.
  ASSERT_GE(hit, 0);
  Platform::Transform* hitTransform = controller->clowns[static_cast<size_t>(hit)].clownParent.get();
  int hitSounds = 0;
  VornBus::SetTap([&](const Vorn::Events::PublishRecord& r) { hitSounds += r.key == "sound_events.play"; });

  VornBus::Publish(DuckLevelEvents::CLOWN_HIT, Platform::Ref<Platform::Transform>(hitTransform));
  // No step runs between the publish and the checks, so the hit must be handled inside Publish().
  const double hitTime = Since();
  Note(*controller);
  EXPECT_FALSE(controller->clowns[static_cast<size_t>(hit)].isActive);
  EXPECT_FALSE(hitTransform->sceneObject()->activeSelf());
  EXPECT_EQ(hitSounds, 1);

  // The earliest unhit exit is at 3 s, well after this window ends near 1.47 s, so the count can
  // change only through the replacement.
  const int activeAfterHit = controller->ActiveCount();
  Run(*controller, 0.5 - 2 * kFrame);
  EXPECT_EQ(controller->ActiveCount(), activeAfterHit) << "no replacement before 0.5 s";
  Run(*controller, 3 * kFrame);
  bool replaced = false;
  for (const Change& c : changes) replaced |= c.active && c.time > hitTime + 0.5 - kFrame;
  EXPECT_TRUE(replaced);
  // The tap holds a reference to the local hitSounds and must be taken off before that variable
  // goes away.
  VornBus::SetTap(nullptr);
}

TEST_F(DuckClownControllerTest, AStallWithOneClownKeepsOneChainAndWarnsInsteadOfSearchingForEver) {
  clownCount = 1;
  Log::Capture log;
  DuckClownController* controller = Load();
  Run(*controller, 1.0);  // the second chain finds no free clown
  EXPECT_EQ(log.Count(Log::Level::Warning, "no free clown"), 1);
  EXPECT_EQ(controller->ActiveCount(), 1);

  Run(*controller, 2.6);  // the clown crosses at 3 s and its chain sends it again at 3.5 s
  EXPECT_EQ(controller->ActiveCount(), 1);
  // The three entries are the start at load, the exit at about 3 s and the return at about 3.5 s;
  // the 3.6 s run just covers them. The assertion guards the indexing below.
  ASSERT_GE(changes.size(), 3u);
  EXPECT_FALSE(changes[1].active);
  EXPECT_NEAR(changes[2].time - changes[1].time, 0.5, 2 * kFrame);
}

TEST_F(DuckClownControllerTest, AHitOnAnObjectThatIsNoClownIsIgnoredWithAWarning) {
  DuckClownController* controller = Load();
  Platform::SceneObject* stranger = SceneLoader::GetSceneByName("DuckStallTest")->CreateSceneObject("Stranger");
  // Copied now because Run() calls Note(), which overwrites `was`.
  const std::vector<bool> before = was;
  int sounds = 0;
  VornBus::SetTap([&](const Vorn::Events::PublishRecord& r) { sounds += r.key == "sound_events.play"; });
  Log::Capture log;

  VornBus::Publish(DuckLevelEvents::CLOWN_HIT, Platform::Ref<Platform::Transform>(stranger->transform()));
  // An empty reference must be turned down in the same way as a foreign object, which makes two
  // warnings in all.
  VornBus::Publish(DuckLevelEvents::CLOWN_HIT, Platform::Ref<Platform::Transform>());
  Run(*controller, 0.1);

  EXPECT_EQ(log.Count(Log::Level::Warning, "not one of its clowns"), 2);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
  EXPECT_EQ(sounds, 0);
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i]) {
      EXPECT_TRUE(controller->clowns[i].isActive) << "a clown was closed by a stranger's hit";
    }
  }
  VornBus::SetTap(nullptr);
}

TEST_F(DuckClownControllerTest, TheEndFreezesTheSlidesAndStopsNewClowns) {
  DuckClownController* controller = Load();
  Run(*controller, 1.0);
  std::vector<float> xs;
  for (const Clowns& c : controller->clowns) xs.push_back(c.clownParent->localPosition().x);
  const int active = controller->ActiveCount();

  VornBus::Publish(DuckLevelEvents::LEVEL_COMPLETED, false);
  // Longer than a full slide plus gap, 3.5 s, so a chain that was still running would have moved
  // or swapped a clown.
  Run(*controller, 4.0);

  EXPECT_EQ(controller->ActiveCount(), active);
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(controller->clowns[i].clownParent->localPosition().x, xs[i]);
}

}  // namespace

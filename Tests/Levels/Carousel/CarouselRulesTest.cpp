// The carousel's rules checked on the loaded scene: the colours dealt at the start, the counter, the
// camera's start on any press, the leaders' hunt and their cars, and the data checks.
#include <array>
#include <functional>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "Levels/Carousel/CarouselHitController.h"
#include "Levels/Carousel/CarouselSceneData.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Tween/Tweens.h"
#include "Tests/Levels/Carousel/CarouselFixture.h"
#include "Tests/Levels/DataFaults.h"

namespace CarouselTest {
namespace {

TEST_F(CarouselLevelTest, ColoursAreDealtSoEachLeaderHasItsOwnAndTheFifthIsThePlayers) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    // Each seed gets a fresh fixture, as one deal could satisfy the rules by luck.
    TearDown();
    SetUp();
    Load(seed);
    EXPECT_FALSE(Level()->joyStickObj->activeSelf());
    Start();
    const int target = Level()->selectedCharGetAmount;
    EXPECT_TRUE(target == 3 || target == 4) << target;
    EXPECT_TRUE(Level()->joyStickObj->activeSelf());
    const int own = Hero()->GetPlayerID();
    // A set keeps one copy of each colour, so a size of four after the loop proves that no two
    // leaders share one.
    std::set<int> leaders;
    for (int k = 0; k < 4; ++k) {
      EXPECT_TRUE(Person(k)->GetIsLeaderGroup());
      EXPECT_NE(Person(k)->textureID, own);
      leaders.insert(Person(k)->textureID);
    }
    EXPECT_EQ(leaders.size(), 4u);
    EXPECT_FALSE(Person(4)->GetIsLeaderGroup());
    EXPECT_EQ(Person(4)->textureID, own);
    // Colours repeat in steps of five: person 7 matches leader 2, and persons 9, 14, 19 and 24
    // match person 4, the player's colour. Each colour so has five people, its leader included.
    for (int k = 5; k < 25; ++k) {
      EXPECT_FALSE(Person(k)->GetIsLeaderGroup());
      EXPECT_EQ(Person(k)->textureID, Person(k % 5)->textureID) << k;
    }
    // The shirt shows the dealt colour.
    EXPECT_EQ(Hero()->shirtRef->EffectiveTexture("_MainTex"), Level()->charTextures[own]);
    EXPECT_EQ(Person(0)->shirtRef->EffectiveTexture("_MainTex"), Level()->charTextures[Person(0)->textureID]);
  }
}

TEST_F(CarouselLevelTest, EveryoneIsSeenInOneColourPerShirtOnceTheColoursAreDealt) {
  Load();
  // Reads the colour the renderer ends up with, without alpha, as an array that can be compared
  // and kept in a set.
  auto seen = [](const Platform::Renderer* renderer) {
    const Platform::Color c = renderer->EffectiveColor("_BaseColor");
    return std::array<float, 3>{c.r, c.g, c.b};
  };
  // Before the deal everybody must look like the player, so the screen does not give the colours
  // away.
  const auto undealt = seen(Hero()->shirtRef.get());
  for (int k = 0; k < 25; ++k) EXPECT_EQ(seen(Person(k)->shirtRef.get()), undealt) << k;
  Start();
  // A frame passes before the colours are read again, so the change has reached the renderers.
  Player::Step();
  std::map<int, std::array<float, 3>> byShirt{{Hero()->GetPlayerID(), seen(Hero()->shirtRef.get())}};
  for (int k = 0; k < 25; ++k) {
    const auto shirt = seen(Person(k)->shirtRef.get());
    EXPECT_EQ(seen(Person(k)->bottomRef.get()), shirt) << k;
    // emplace leaves an existing entry alone and returns it. The first person of a shirt number
    // sets the colour, and everyone after with that number, the player's included, is compared
    // with it.
    const auto [at, added] = byShirt.emplace(Person(k)->textureID, shirt);
    EXPECT_EQ(at->second, shirt) << k;
  }
  // The set starts with the undealt colour, so five different shirts make six. Two equal shirts,
  // or one that still looks undealt, would make it smaller.
  std::set<std::array<float, 3>> colours{undealt};
  for (const auto& [id, colour] : byShirt) colours.insert(colour);
  EXPECT_EQ(colours.size(), 6u) << "five shirt colours, none the undealt one";
}

TEST_F(CarouselLevelTest, TheCounterTurnsRedExactlyAtTheTarget) {
  Load();
  Start();
  CarouselUIController* ui = UI();
  const int target = Level()->selectedCharGetAmount;
  EXPECT_EQ(ui->collectedAmountText->text(), "0/" + std::to_string(target));
  EXPECT_EQ(ui->collectedAmountText->color(), ui->counterTextSetRed);
  // For a target of 3 the counter turns green at 1 and 2, red at 3 and green again at 4.
  // Publishing the topic directly drives the counter without collecting anyone, and the text is
  // read with no frame between, so the handler must run within Publish.
  for (int n = 1; n <= target + 1; ++n) {
    VornBus::Publish(CarouselLevelEvents::COUNTER_UPDATE);
    EXPECT_EQ(ui->collectedAmountText->text(), std::to_string(n) + "/" + std::to_string(target));
    EXPECT_EQ(ui->collectedAmountText->color(), n == target ? ui->counterTextSetRed : ui->counterTextSetGreen) << n;
  }
}

TEST_F(CarouselLevelTest, APressOnAScreenElementStartsTheRideAndTheIntroEndsWithTheStart) {
  Load();
  Player::RunFor(1.0);
  // A second without input must not start anything.
  EXPECT_FALSE(Camera()->IsStarted());
  EXPECT_EQ(Count(CarouselLevelEvents::LEVEL_START.key), 0);
  // The tap lands on the start hint.
  Platform::Pointer::Tap({540.0f, 1000.0f});
  ASSERT_TRUE(Player::RunUntil([] { return Camera()->IsStarted(); }, 0.1));
  Player::RunFor(1.0);
  EXPECT_EQ(Count(CarouselLevelEvents::LEVEL_START.key), 0);  // the turn takes 1.1 s
  EXPECT_FALSE(Hero()->IsStarted());
  // The camera started within 0.1 seconds of the tap and has turned for one second since, so 0.2
  // more are enough for the 1.1 second turn to finish.
  ASSERT_TRUE(Player::RunUntil([] { return Hero()->IsStarted(); }, 0.2));
  EXPECT_EQ(Count(CarouselLevelEvents::LEVEL_START.key), 1);
  EXPECT_FALSE(UI()->startTutorialTextObj->activeSelf());
  EXPECT_TRUE(UI()->IsCountingDown());
}

TEST_F(CarouselLevelTest, ExitsAreHandedOutInTurn) {
  Load();
  Start();
  Platform::Transform* holder = Level()->exitPointsHolder->transform();
  ASSERT_EQ(holder->childCount(), 6);
  EXPECT_FALSE(Level()->exitPointsHolder->activeSelf());
  // Eight requests for six exits: the seventh and eighth must give the first and second exits
  // again. The holder was hidden before, and asking for exits shows it.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Level()->GetExitPoint(), holder->GetChild(i % 6)) << i;
  EXPECT_TRUE(Level()->exitPointsHolder->activeSelf());
}

TEST_F(CarouselLevelTest, ALeaderHuntsTheFirstFreePersonOfItsColourAndSeatsItInItsGroup) {
  Load();
  Start();
  CarouselExCharController* leader = Person(0);
  // A moment for the leader to pick its target after the start.
  Player::RunFor(0.05);
  ASSERT_NE(leader->CurrentTarget(), nullptr);
  // Being hunted does not claim a person: the level still offers the same one until somebody
  // collects them.
  EXPECT_EQ(leader->CurrentTarget(), Level()->GetUnClaimedExChar(leader->textureID));
  // Kept now, because the leader's target changes once this person is seated.
  CarouselExCharController* first = leader->CurrentTarget()->sceneObject()->Get<CarouselExCharController>();
  ASSERT_TRUE(Player::RunUntil([&] { return leader->CollectedCount() >= 1; }, 20.0));
  EXPECT_TRUE(first->IsOnGroup());
  // The person hangs under a slot and the slot under the leader's holder, hence two parents up.
  EXPECT_EQ(first->transform()->parent()->parent(), leader->exCharHolder.get());
  // Seated people are carried by the group: physics no longer moves them, and without a collider
  // they cannot be touched again.
  EXPECT_TRUE(first->mRgbd->isKinematic());
  EXPECT_FALSE(first->mCollider->enabled());
  EXPECT_NE(Level()->GetUnClaimedExChar(leader->textureID), first->transform());
}

TEST_F(CarouselLevelTest, CompleteLeadersShowTheExitsAndEachTakesOneCar) {
  Load();
  Start();
  // Forty seconds stay below the clock's sixty, so the level must still be running.
  Player::RunFor(40.0);  // nobody steers the player; the clock still runs
  ASSERT_EQ(harness->EndCount(), 0);
  EXPECT_TRUE(Level()->exitPointsHolder->activeSelf());
  int left = 0;
  for (int k = 0; k < 4; ++k) {
    CarouselExCharController* leader = Person(k);
    // Leaders that are still hunting are left out; the ones that have gone must have the full
    // target with them.
    if (!leader->HasLeft()) continue;
    ++left;
    EXPECT_EQ(leader->CollectedCount(), Level()->selectedCharGetAmount) << k;
  }
  // Without at least one departure, the comparison of cars and leaders below would hold as zero
  // against zero.
  EXPECT_GT(left, 0);
  int gone = 0;
  for (const Platform::Transform* exit : Level()->exitPointsHolder->transform()->Children()) {
    // The car is the first child of its exit and is hidden once taken, so each hidden car adds
    // one.
    gone += !exit->GetChild(0)->sceneObject()->activeSelf();
  }
  EXPECT_EQ(gone, left);
}

TEST_F(CarouselLevelTest, APersonGoneByACarTakesNoSecondCar) {
  Load();
  Start();
  // Shows the exits at once, without waiting for a group to be complete.
  Level()->SetExists();
  Platform::Transform* holder = Level()->exitPointsHolder->transform();
  Platform::SceneObject* firstCar = holder->GetChild(0)->GetChild(0)->sceneObject();
  Platform::SceneObject* secondCar = holder->GetChild(1)->GetChild(0)->sceneObject();
  CarouselExCharController* leader = Person(0);

  // Placing the leader on the exit stands in for the run there; the car takes it although it has
  // not collected its people.
  leader->transform()->SetPosition(holder->GetChild(0)->position());
  ASSERT_TRUE(Player::RunUntil([&] { return leader->HasLeft(); }, 0.5));
  EXPECT_FALSE(firstCar->activeSelf());
  // Leaving switches the leader's component off, hides its first child and clears its velocity;
  // without the last, the body would drift on with nothing steering it.
  EXPECT_FALSE(leader->enabled());
  EXPECT_FALSE(leader->transform()->GetChild(0)->sceneObject()->activeSelf());
  EXPECT_EQ(leader->mRgbd->velocity(), glm::vec3(0.0f));

  const glm::vec3 where = leader->transform()->position();
  Player::RunFor(1.0);
  EXPECT_LT(glm::distance(leader->transform()->position(), where), 0.01f);  // it does not slide on
  // Even when put right at another exit, someone who has gone must not use up its car.
  leader->transform()->SetPosition(holder->GetChild(1)->position());
  Player::RunFor(0.3);
  EXPECT_TRUE(secondCar->activeSelf());
}

TEST_F(CarouselLevelTest, ThePlayerCollectsOnlyItsColourAndACarWithTooFewLoses) {
  Load();
  Start();
  // Two people taken off the crowd, far from everyone: a leader (never the player's colour) and the
  // fifth person (always the player's colour).
  CarouselExCharController* other = Person(0);
  CarouselExCharController* own = Person(4);
  // With its controller off the leader stops hunting and stays where it is put.
  other->SetEnabled(false);
  // A tween still running on the person would move them away from the spot set below.
  Platform::Tweening::Tweens::KillTweensOf(own->transform());
  other->transform()->SetPosition({20.0f, 0.0f, 20.0f});
  own->transform()->SetPosition({-20.0f, 0.0f, 20.0f});
  // The two are placed first and the player comes to them, so each contact comes from the player's
  // own arrival.
  Player::RunFor(0.1);
  Hero()->transform()->SetPosition({20.0f, 0.0f, 20.0f});
  Player::RunFor(0.2);
  EXPECT_EQ(Hero()->CollectedCount(), 0);
  Hero()->transform()->SetPosition({-20.0f, 0.0f, 20.0f});
  ASSERT_TRUE(Player::RunUntil([&] { return Hero()->CollectedCount() == 1; }, 0.5));
  EXPECT_TRUE(own->IsOnGroup());
  EXPECT_EQ(Count(CarouselLevelEvents::COUNTER_UPDATE.key), 1);
  // One person is below any target, which is 3 or 4, so the call to run for the exits must not go
  // out yet.
  EXPECT_EQ(Count(CarouselLevelEvents::LEVEL_RUN_TO_EXIT.key), 0);

  Level()->SetExists();
  // The player reaches a car with one person only, so the car ends the level as a fail.
  Hero()->transform()->SetPosition(Level()->exitPointsHolder->transform()->GetChild(3)->position());
  ASSERT_TRUE(harness->RunUntilEnd(2.0));
  EXPECT_TRUE(Hero()->IsEnded());
  EXPECT_EQ(Count(CarouselLevelEvents::LEVEL_END_FAIL.key), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
}

TEST_F(CarouselLevelTest, APersonTouchedTwiceInOneStepIsCollectedOnce) {
  Load();
  Start();
  // A second sensor beside the first: both meet the person in the same physics step.
  Platform::SceneObject* sensor = Hero()->transform()->GetChild(1)->sceneObject();
  // Makes sure the child picked by its index is the one that passes hits on to the player, or the
  // added collider would test nothing.
  ASSERT_NE(sensor->Get<CarouselHitController>(), nullptr);
  sensor->AddComponent<Platform::SphereCollider>()->SetIsTrigger(true);
  CarouselExCharController* own = Person(4);
  Platform::Tweening::Tweens::KillTweensOf(own->transform());
  own->transform()->SetPosition({-20.0f, 0.0f, 20.0f});
  Player::RunFor(0.1);
  Hero()->transform()->SetPosition({-20.0f, 0.0f, 20.0f});
  Player::RunFor(0.3);
  // Both sensors report the same person, but the first report seats them and the second must
  // change neither the group nor the counter.
  EXPECT_EQ(Hero()->CollectedCount(), 1);
  EXPECT_EQ(Count(CarouselLevelEvents::COUNTER_UPDATE.key), 1);
}

// Keeps the first `count` entries of a list.
void Keep(nlohmann::json& list, int count) { list.erase(list.begin() + count, list.end()); }

TEST(CarouselSceneDataTest, TheShippedFileReadsCleanAndABadFileIsOneErrorAndNoData) {
  {
    // This log lives in its own block, so it has ended before the fault checks below start.
    Log::Capture log;
    const auto data = CarouselSceneData::Load();
    ASSERT_TRUE(data);
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
    EXPECT_EQ(data->people.size(), 25u);
    EXPECT_EQ(data->exits.size(), 6u);
    EXPECT_FLOAT_EQ(data->countdownDuration, 60.0f);
  }
  // Each entry pairs the field the error must name with an edit that spoils the shipped data, and
  // each must give exactly one error. Of nineteen people, those at 4, 9 and 14 have the player's
  // colour; a twentieth, at 19, would be the fourth. List faults carry an index when a single
  // entry is bad, as in textures[2], and none when the list has the wrong length.
  LevelTests::ExpectEachFaultLogged<CarouselSceneData>({
      {"countdownDuration", [](nlohmann::json& j) { j["countdownDuration"] = -5; }},
      {"player.start", [](nlohmann::json& j) { j["player"]["start"] = {0, 0}; }},
      {"player.slots", [](nlohmann::json& j) { j["player"]["slots"] = nlohmann::json::array(); }},
      // Nineteen people give the player's colour three: a target of 4 could never be met.
      {"people.positions", [](nlohmann::json& j) { Keep(j["people"]["positions"], 19); }},
      {"people.positions", [](nlohmann::json& j) { Keep(j["people"]["positions"], 5); }},
      {"exits.points", [](nlohmann::json& j) { Keep(j["exits"]["points"], 4); }},  // the leaders take them all
      {"exits.points[0]", [](nlohmann::json& j) { j["exits"]["points"][0] = {0, 0, 14.2}; }},  // through the edge
      {"textures", [](nlohmann::json& j) { j["textures"].erase(0); }},
      {"textures[2]", [](nlohmann::json& j) { j["textures"][2] = ""; }},
  }, LevelTests::ErrorLines::OnlyOne);
}

TEST(CarouselClockTest, TheClockReadsMinutesAndTwoDigitSeconds) {
  // Fractions are dropped, not rounded: 59.99 reads 0:59 and 0.4 reads 0:00. 125 seconds are two
  // minutes and five seconds, with the zero filled in before the five.
  const struct {
    float remaining;
    const char* text;
  } cases[] = {{60.0f, "1:00"}, {59.99f, "0:59"}, {10.0f, "0:10"}, {9.5f, "0:09"}, {0.4f, "0:00"}, {125.0f, "2:05"}};
  for (const auto& c : cases) EXPECT_EQ(CarouselClockText(c.remaining), c.text) << c.remaining;
}

}  // namespace
}  // namespace CarouselTest

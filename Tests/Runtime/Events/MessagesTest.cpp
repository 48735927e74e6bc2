/*
 * Checks the rules that event messages carry beyond their plain fields: values shared between
 * message objects, ids and durations worked out when a message is made or filled in, names looked
 * up from a table, and the text form of a trace line. Much of that state is static and outlives a
 * single message, so what a test reads can depend on messages created earlier in the process. The
 * tests that publish reset the bus first, to start without handlers or stored events.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Levels/RedGreen/LightState.h"
#include "Platform/Random/Random.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/AppsflyerEvents.h"
#include "Runtime/Events/AvatarEvents.h"
#include "Runtime/Events/BootstrapEvents.h"
#include "Runtime/Events/ButtonEvents.h"
#include "Runtime/Events/ContextEvents.h"
#include "Runtime/Events/CountdownEvents.h"
#include "Runtime/Events/FirebaseEvents.h"
#include "Runtime/Events/FocuserEvents.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Events/IGEvents.h"
#include "Runtime/Events/LocalizatorEvents.h"
#include "Runtime/Events/MenuEvents.h"
#include "Runtime/Events/PopupEvents.h"
#include "Runtime/Events/RaceEvents.h"
#include "Runtime/Events/BusTrace.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/Events/SessionEvents.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"

using namespace Vorn::Events;
using Vorn::Game::Component::Sound::WhichSound;
using Vorn::Game::Resource::ResourceType;

namespace {

TEST(LevelEventsTest, LevelNumberAndTypeAreSharedByEveryLevelMessage) {
  LevelEvents::OnLevelStart start;
  start.SetLevelNumber(7);
  start.SetLevelType("glassbridge");

  // The number and type live in storage common to the level messages, so a new object reads 7 at
  // once, and setting 8 through it changes what start reports.
  LevelEvents::OnLevelEnd end;  // made afterwards, never assigned
  EXPECT_EQ(end.LevelNumber(), 7);
  EXPECT_EQ(end.LevelType(), "glassbridge");

  end.SetLevelNumber(8);
  EXPECT_EQ(start.LevelNumber(), 8);
  EXPECT_EQ(LevelEvents::OnLevelEndAfterInterstitial{}.LevelNumber(), 8);
}

TEST(LevelEventsTest, ResultScreenRaisingTheDelayIsSeenByLaterHandlers) {
  VornBus::ResetForTests();
  // A value that no publish here produces, so a handler that was never called is told apart from
  // one that saw a delay.
  float seen = -1.0f;
  // Handlers get the same object in subscription order. This one raises 0.5 to 2.0 before the next
  // reads it; the other way round, the reader would see 0.5.
  VornBus::Subscribe<LevelEvents::OnLevelEnd>(HandlerId::Unique(), [](const std::shared_ptr<LevelEvents::OnLevelEnd>& e) {
    if (e->ShowDelay < 2.0f) e->ShowDelay = 2.0f;
  });
  VornBus::Subscribe<LevelEvents::OnLevelEnd>(HandlerId::Unique(),
                                              [&](const std::shared_ptr<LevelEvents::OnLevelEnd>& e) { seen = e->ShowDelay; });
  auto end = std::make_shared<LevelEvents::OnLevelEnd>();
  end->Result = LevelEvents::GameResult::Success;
  end->ShowDelay = 0.5f;
  VornBus::Publish(end);
  EXPECT_FLOAT_EQ(seen, 2.0f);
  VornBus::ResetForTests();
}

TEST(SessionEventsTest, SessionEndReportsTheLastSessionStart) {
  // Holds only while no OnSessionStart has been created earlier in the process, since the last id
  // is kept for all session messages.
  EXPECT_EQ(SessionEvents::OnSessionEnd{}.SessionID(), "");
  SessionEvents::OnSessionStart first;
  // Has to be copied now: after the second start, first.SessionID() gives the second id.
  std::string firstId = first.SessionID();
  SessionEvents::OnSessionStart second;
  std::string secondId = second.SessionID();

  EXPECT_EQ(SessionEvents::OnSessionEnd{}.SessionID(), secondId);
  EXPECT_EQ(first.SessionID(), secondId);  // read now, not when made
  for (const std::string& id : {firstId, secondId}) {
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
    long long value = std::stoll(id);
    EXPECT_GE(value, 1000);
    // The upper bound is exclusive, so ids lie between 1000 and 2147483646 and fit a 32-bit int.
    EXPECT_LT(value, 2147483647LL);
  }
}

// The id is drawn from the game's one global generator, so a seeded run makes the same ids.
TEST(SessionEventsTest, SessionIdComesFromTheGlobalGenerator) {
  Platform::Random::Seed(4242u);
  const std::string id = SessionEvents::OnSessionStart{}.SessionID();
  // Seeding again replays the sequence, so this Range call repeats the draw made for the id. A
  // draw added before it in the constructor would break the match.
  Platform::Random::Seed(4242u);
  EXPECT_EQ(id, std::to_string(Platform::Random::Range(1000, 2147483647)));
}

TEST(BootstrapEventsTest, StepDurationRunsFromThePreviousStep) {
  BootstrapEvents::OnStep first;
  first.SetStepNumber(2);  // no step before: measured from the smallest date
  // Read as seconds, 6.0e10 is about 1900 years, which a distance from an early smallest date
  // passes and one from a recent step does not.
  EXPECT_GT(first.Duration(), 6.0e10f);

  BootstrapEvents::OnStep zero;
  zero.SetStepNumber(0);
  // Step 0 begins a new count, so its duration is zero although step 2 came before it.
  EXPECT_EQ(zero.Duration(), 0.0f);

  BootstrapEvents::OnStep next;
  next.SetStepName("check_player_data");
  next.SetStepNumber(1);
  EXPECT_GE(next.Duration(), 0.0f);
  EXPECT_LT(next.Duration(), 1.0e9f);  // from step 0, not from the smallest date
  EXPECT_EQ(next.StepName(), "check_player_data");
}

struct NameCase {
  ResourceType type;
  const char* name;
};

TEST(ResourceEventsTest, ResourceNameComesFromTheNameTable) {
  // Cauldron and Hammer have no entry in the table, and the result is then an empty name, not an
  // error.
  for (const NameCase& c : {NameCase{ResourceType::Gold, "gold"}, NameCase{ResourceType::Diamond, "diamond"},
                            NameCase{ResourceType::Ticket, "ticket"}, NameCase{ResourceType::XP, "xp"},
                            NameCase{ResourceType::Energy, "energy"}, NameCase{ResourceType::Cauldron, ""},
                            NameCase{ResourceType::Hammer, ""}}) {
    ResourceEvents::OnChange change;
    change.Type = c.type;
    EXPECT_EQ(change.ResourceName(), c.name) << static_cast<int>(c.type);
  }
}

TEST(BusTraceTest, TraceLineIsOneJsonObjectPerPublish) {
  VornBus::ResetForTests();
  std::vector<std::string> lines;
  VornBus::SetTap([&](const PublishRecord& r) { lines.push_back(ToTraceLine(r)); });
  // Nobody is subscribed, so the bus stores this publish and the record says so in its "stored"
  // field.
  VornBus::Publish(SoundEvents::PLAY_SERIES, {WhichSound::Sayac, 0.15f});
  VornBus::Publish(std::make_shared<LevelEvents::OnLevelLoad>());
  VornBus::ResetForTests();

  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].find('\n'), std::string::npos);
  auto sound = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(sound["channel"], "topic_payload");
  EXPECT_EQ(sound["key"], "sound_events.play_series");
  EXPECT_EQ(sound["stored"], true);
  // The enum is written as its number and the float in short form, not as 0.150000006.
  EXPECT_EQ(sound["payload"], "(19, 0.15)");
  auto level = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(level["channel"], "typed");
  EXPECT_EQ(level["key"], "Vorn::Events::LevelEvents::OnLevelLoad");
}

}  // namespace

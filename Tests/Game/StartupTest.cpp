// The start-up of the whole game, from the first scene to the first level load.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Storage/FileSystem.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/BootstrapEvents.h"
#include "Runtime/Events/FocuserEvents.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/PopupEvents.h"
#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/SplashView.h"
#include "Runtime/SDK/Amplitute/IAmplituteService.h"
#include "Tests/Game/GameHarness.h"

namespace VornTest {
namespace {

using Vorn::Events::BootstrapEvents;
using Vorn::Events::HandlerId;
using Vorn::Events::LevelEvents;
using Vorn::Events::PublishRecord;
using Vorn::Events::VornBus;
namespace Log = Platform::Log;

// The journal of a whole start-up as Only() filters it: the seven steps, the build of the game
// scene and the first level load. GameScene sits between steps 4 and 5, so the scene has to be
// built before the chain passes to the menu.
const std::vector<std::string> kStartUp = {
    "step 0 get_sdk_config",  "step 1 check_player_data", "step 2 check_localization_data",
    "step 3 check_audio_data", "step 4 initialize_sdk",   "GameScene",
    "step 5 pass_to_menu",     "step 6 pass_to_menu_completed", "level load"};

// Matches whole entries only: "level load" is found, but a longer line containing it is not.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The five services the chain waits for, each answering as its row says.
enum Service { None = -1, Save, Language, Sound, RemoteConfig, Store };

// One row: the service that departs from Answer::Yes, and how it answers. None equals no service
// the test asks about, so in that row all five answer Yes.
struct ChainCase {
  const char* name;
  Service service;
  Answer answer;
};

class StartUpChainTest : public GameTest, public ::testing::WithParamInterface<ChainCase> {};

// Every row expects the same journal, so a service that answers No must not stop or reorder the
// chain, and one that answers twice must not advance it twice.
TEST_P(StartUpChainTest, PublishesEveryStepInOrderAndLoadsTheGameSceneOnce) {
  const ChainCase& row = GetParam();
  // For the row StoreFails, answer(Store) gives No and the other four calls give Yes.
  auto answer = [&](Service s) { return s == row.service ? row.answer : Answer::Yes; };
  auto save = std::make_shared<FakeSave>(answer(Save));
  auto language = std::make_shared<FakeLanguage>(answer(Language));
  auto sound = std::make_shared<FakeSound>(answer(Sound));
  auto remote = std::make_shared<FakeRemoteConfig>(answer(RemoteConfig));
  auto store = std::make_shared<FakeStore>(answer(Store));
  // Has to be set before Launch(), which starts the game that uses these registrations. The casts
  // hand over each fake as its interface, while the local pointers stay here so that the start
  // counts can be read afterwards.
  TestLoadInstaller::extra = [&](Platform::DI::ScopeBuilder& builder) {
    builder.RegisterInstance(std::shared_ptr<Vorn::Data::IDataService>(save));
    builder.RegisterInstance(std::shared_ptr<Vorn::Game::Localization::ILocalizatorService>(language));
    builder.RegisterInstance(std::shared_ptr<Vorn::Game::Component::Sound::ISoundService>(sound));
    builder.RegisterInstance(std::shared_ptr<Vorn::SDK::Firebase::IFirebaseService>(remote));
    builder.RegisterInstance(std::shared_ptr<Vorn::SDK::IAP::IIAPService>(store));
  };
  // Opened before the launch so that warnings logged during the start-up are counted.
  Log::Capture log;

  Launch();
  ASSERT_TRUE(RunUntil([&] { return Has(journal, "level load"); }));
  Platform::Player::RunFor(3);  // a late second answer would show here

  EXPECT_EQ(Only({"step", "GameScene", "level load"}), kStartUp);
  EXPECT_EQ(gameSceneBuilds, 1);
  for (int starts : {save->starts, language->starts, sound->starts, remote->starts, store->starts}) {
    EXPECT_EQ(starts, 1);
  }
  // A second answer is dropped with exactly one warning; rows with a single answer, Yes or No, log
  // none.
  EXPECT_EQ(log.Count(Log::Level::Warning, "reported its start again"), row.answer == Answer::Twice ? 1 : 0);
  // The view itself must still be found; it is its splashScreen object that has been switched off.
  auto* splash = Platform::SceneLoader::FindFirst<Vorn::Game::SplashView>();
  ASSERT_NE(splash, nullptr);
  EXPECT_FALSE(splash->splashScreen->activeSelf());
}

// The row's name becomes the end of the test's name, as in SaveFails, so it must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, StartUpChainTest,
    ::testing::Values(ChainCase{"AllSucceed", None, Answer::Yes}, ChainCase{"SaveFails", Save, Answer::No},
                      ChainCase{"LanguageFails", Language, Answer::No}, ChainCase{"SoundFails", Sound, Answer::No},
                      ChainCase{"RemoteConfigFails", RemoteConfig, Answer::No},
                      ChainCase{"StoreFails", Store, Answer::No}, ChainCase{"SaveAnswersTwice", Save, Answer::Twice},
                      ChainCase{"StoreAnswersTwice", Store, Answer::Twice}),
    [](const ::testing::TestParamInfo<ChainCase>& c) { return std::string(c.param.name); });

// Product analytics as a late subscriber: it subscribes to the steps when it is started.
class ListeningAnalytics : public Vorn::SDK::Amplitute::IAmplituteService {
 public:
  // The bus hands over the steps it has stored while Subscribe is still running, so the flag
  // around that call tells replayed steps (true) from those published later (false). The handler
  // keeps a plain this, so the object must live as long as the bus can call it.
  void Initialize(const std::string& sdkKey, const std::string&) override {
    keys.push_back(sdkKey);
    starting = true;
    VornBus::Subscribe<BootstrapEvents::OnStep>(HandlerId::Unique(), [this](const auto& step) {
      steps.push_back({step->StepNumber(), starting});
    });
    starting = false;
  }
  // Gains one entry for each Initialize call, so its size also tells how often the service was
  // started.
  std::vector<std::string> keys;
  std::vector<std::pair<int, bool>> steps;  // number, and whether it came while starting

 private:
  bool starting = false;
};

// Holds the analytics from construction on, so a test can inspect it even when the game never
// starts it.
class StartUpAnalyticsTest : public GameTest {
 protected:
  // Remote configuration writes `key` as the analytics key before it reports.
  void Start(const std::string& key) {
    remote = std::make_shared<FakeRemoteConfig>(Answer::Yes);
    // Runs before the fake answers, so whatever waits for that answer already finds the key in the
    // data.
    remote->beforeAnswer = [key] { Vorn::Data::DataView::Data().AmplituteApiKey = key; };
    TestLoadInstaller::extra = [this](Platform::DI::ScopeBuilder& builder) {
      builder.RegisterInstance(std::shared_ptr<Vorn::SDK::Firebase::IFirebaseService>(remote));
      builder.RegisterInstance(std::shared_ptr<Vorn::SDK::Amplitute::IAmplituteService>(analytics));
    };
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Has(journal, "level load"); }));
  }
  std::shared_ptr<FakeRemoteConfig> remote;
  std::shared_ptr<ListeningAnalytics> analytics = std::make_shared<ListeningAnalytics>();
};

// Steps 0 to 3 arrive inside Initialize and 4 to 6 after it, which places the start of analytics
// after step 3 goes out and before step 4 does.
TEST_F(StartUpAnalyticsTest, TakesTheStoredStepsAtOnceWhenStartedThenTheRestAsTheyCome) {
  Start("test-key");
  EXPECT_EQ(analytics->keys, std::vector<std::string>{"test-key"});
  const std::vector<std::pair<int, bool>> expected = {{0, true},  {1, true},  {2, true}, {3, true},
                                                      {4, false}, {5, false}, {6, false}};
  EXPECT_EQ(analytics->steps, expected);
}

TEST_F(StartUpAnalyticsTest, IsNeverStartedWithoutAKeyAndTheStepsStayStored) {
  Start("");
  EXPECT_TRUE(analytics->keys.empty());
  EXPECT_EQ(Only({"step", "GameScene", "level load"}), kStartUp);

  std::vector<int> late;
  // No frame runs between this call and the check, so all seven stored steps must be delivered, in
  // order, before Subscribe returns.
  VornBus::Subscribe<BootstrapEvents::OnStep>(HandlerId::Unique(),
                                              [&](const auto& step) { late.push_back(step->StepNumber()); });
  EXPECT_EQ(late, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

// The real services of the game, as the app starts them.
class StartUpOrderTest : public GameTest {};

TEST_F(StartUpOrderTest, TheShellStartsBetweenStepsFiveAndSixAndTheFirstLevelLoadFollows) {
  // What the bus knows of the shell's components when each step goes out: the first of them (the coin
  // flights) subscribes to the send requests, one of the last (the focuser) to the unfocus topic.
  std::vector<std::string> seen;
  // Installed before Launch() so that step 0 is seen too.
  onPublish = [&](const PublishRecord& r) {
    if (r.key == Vorn::Events::PopupEvents::ADD_POPUP.key) seen.push_back("add popup");
    // Lets through only the publication of a step whose line is already last in the journal; rfind
    // with position 0 is a prefix test. The empty check must come first, as back() needs an entry.
    if (journal.empty() || journal.back().rfind("step ", 0) != 0 || r.key.find("OnStep") == std::string::npos) return;
    // Subscribers are sampled at the moment of publishing. At step 5 only the level load has one,
    // giving "step 5 pass_to_menu levels"; by step 6 all three suffixes appear.
    seen.push_back(journal.back() + (VornBus::HasSubscriber<LevelEvents::OnLevelLoad>() ? " levels" : "") +
                   (VornBus::HasSubscriber<Vorn::Events::ResourceEvents::OnSend>() ? " coins" : "") +
                   (VornBus::HasSubscriber(Vorn::Events::FocuserEvents::ON_UNFOCUSED) ? " focuser" : ""));
  };
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Has(journal, "level load"); }));

  // Steps 0 to 4 carry no suffix: none of the three topics has a subscriber yet. The three popups
  // are added between steps 5 and 6.
  const std::vector<std::string> expected = {
      "step 0 get_sdk_config",        "step 1 check_player_data", "step 2 check_localization_data",
      "step 3 check_audio_data",      "step 4 initialize_sdk",    "step 5 pass_to_menu levels",
      "add popup",                    "add popup",                "add popup",
      "step 6 pass_to_menu_completed levels coins focuser"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(Only({"step 6", "level load"}), (std::vector<std::string>{"step 6 pass_to_menu_completed", "level load"}));
  EXPECT_EQ(gameSceneBuilds, 1);
}

// Remote configuration may switch the log off; a save that fails is still reported.
TEST_F(StartUpOrderTest, ASaveThatFailsIsReportedWithTheLogSwitchedOffRemotely) {
  // Patched before the launch, because the start-up is what reads the remote configuration.
  Platform::Sdk::Sandbox::Patch({{"remoteConfig", {{"values", {{"is_logger_enabled", "false"}}}}}});
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Has(journal, "level load"); }));
  // Makes sure the switch took effect; otherwise the count of zero Info lines below would prove
  // nothing about it.
  ASSERT_FALSE(Vorn::Data::DataView::Data().IsLoggerEnabled);

  // A folder in the save file's place: the save's rename onto it fails.
  const std::string saveFile = Platform::Storage::Combine(Platform::Storage::PersistentDataPath(), "GameData.vrn");
  // The file has to go first, since a directory cannot be created where a regular file stands. The
  // inner folder keeps the new directory from being empty, so a plain remove cannot clear it away
  // either.
  ASSERT_TRUE(Platform::Storage::Delete(saveFile));
  std::filesystem::create_directories(std::filesystem::path(saveFile) / "in-the-way");
  // Opened only now, so that lines from the start-up do not enter the counts.
  Log::Capture log;
  Platform::Player::SetPaused(true);  // the app going to the background saves the game
  Platform::Player::Step();
  // The failure is reported once, within the single frame stepped above.
  EXPECT_EQ(log.Count(Log::Level::Error, "Failed to write file"), 1);
  EXPECT_EQ(log.Count(Log::Level::Info, "[Vorn]"), 0);  // the game's other lines stay off
}

}  // namespace
}  // namespace VornTest

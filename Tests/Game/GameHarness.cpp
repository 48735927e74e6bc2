#include "Tests/Game/GameHarness.h"

#include <any>
#include <cstdlib>
#include <filesystem>

#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Storage/FileSystem.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Data/DataPresenter.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/BootstrapEvents.h"
#include "Runtime/Events/ContextEvents.h"
#include "Runtime/Events/IGEvents.h"
#include "Runtime/Events/PopupEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/Sound/SoundView.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/SplashView.h"
#include "Runtime/SDK/Appsflyer/AppsFlyerPurchaseConnectorService.h"
#include "Runtime/SDK/Appsflyer/AppsflyerService.h"
#include "Scenes/LevelList.h"
#include "Scenes/PurchasePopupScenes.h"
#include "Scenes/SceneNames.h"

namespace VornTest {

using Vorn::Events::AdEvents;
using Vorn::Events::BootstrapEvents;
using Vorn::Events::LevelEvents;
using Vorn::Events::PublishRecord;
using Vorn::Events::VornBus;

// The test's additions come after the game's own registrations. `extra` is static and cleared by
// SetUp, so set it after SetUp and before Launch.
void TestLoadInstaller::Configure(Platform::DI::ScopeBuilder& builder) {
  LoadInstaller::Configure(builder);
  if (extra) extra(builder);
}

// Does nothing until a test sets `pending`, then ends the level once. `ended` is set before
// publishing, so a handler that runs further frames cannot cause a second end.
void TestLevel::FrameStep() {
  if (!pending || ended) return;
  ended = true;
  auto end = std::make_shared<LevelEvents::OnLevelEnd>();
  end->Result = *pending;
  end->ShowDelay = 1.0f;
  VornBus::Publish(end);
}

namespace {

// The game's first scene, with the test's root container in place of the game's.
void BuildFirstScene(Platform::Scene& scene) {
  auto* splashObject = scene.CreateSceneObject("Splash");
  auto* splash = splashObject->AddComponent<Vorn::Game::SplashView>();
  splash->splashScreen = scene.CreateSceneObject("SplashScreen", splashObject->transform());
  auto* data = scene.CreateSceneObject("DataPresenter")->AddComponent<Vorn::Data::DataPresenter>();
  auto* sound = scene.CreateSceneObject("Sounds")->AddComponent<Vorn::Game::Component::Sound::SoundView>();
  sound->LoadSounds();
  auto* attribution = scene.CreateSceneObject("Attribution");
  auto* appsflyer = attribution->AddComponent<Vorn::SDK::Appsflyer::AppsflyerService>();
  auto* connector = attribution->AddComponent<Vorn::SDK::Appsflyer::AppsFlyerPurchaseConnectorService>();
  appsflyer->purchaseConnector = connector;
  // The installer comes last because it is given pointers to the objects made above.
  auto* installer = scene.CreateSceneObject("LoadInstaller")->AddComponent<TestLoadInstaller>();
  installer->splashView = splash;
  installer->dataPresenter = data;
  installer->soundView = sound;
  installer->appsflyerService = appsflyer;
  installer->connectorService = connector;
}

// The size check comes first because the subtraction is unsigned: a text of 2 and an ending of 3
// would wrap to a huge position.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The payload must hold exactly a shared pointer to T, or the cast throws, so check the key before
// calling.
template <class T>
std::shared_ptr<T> Message(const PublishRecord& r) {
  return std::any_cast<std::shared_ptr<T>>(*r.payload);
}

// One data folder for the whole run (the save service keeps the path it first saw), emptied around
// every test and removed at exit.
char dataDirPath[] = "/tmp/vorn-game-test-XXXXXX";

// The folder is made on the first call. mkdtemp replaces the Xs in the array itself, so the exit
// handler reads the real path from there. An empty result means that the folder could not be made.
const std::string& DataDir() {
  static const std::string dir = [] {
    if (!mkdtemp(dataDirPath)) return std::string();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(dataDirPath, ignored);
    });
    return std::string(dataDirPath);
  }();
  return dir;
}

// Removes the contents but keeps the folder, whose path stays in use. With an empty path the
// iterator reports an error and the loop does not run.
void EmptyDataDir() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(DataDir(), ignored)) {
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

// Keep the player ahead of the bus: components of a scene unsubscribe while they are torn down and
// need the bus's tables for that.
void ResetProcess() {
  Platform::Player::Reset();
  Platform::Physics::Reset();
  Platform::MainThread::Clear();
  VornBus::ResetForTests();
  Vorn::Context::VornContext::ResetForTests();
  Vorn::Data::DataView::Clear();
}

}  // namespace

void GameTest::SetUp() {
  ResetProcess();
  // Stops the test before anything is saved to an empty path.
  ASSERT_FALSE(DataDir().empty());
  EmptyDataDir();
  TestLoadInstaller::extra = nullptr;
  Wire();
}

// Acts as closing and reopening the game: the save files, `extra` and `onPublish` stay, the
// journal starts afresh, and gameSceneBuilds goes on counting.
void GameTest::Restart() {
  ResetProcess();
  journal.clear();
  Wire();
  Launch();
}

// Runs after a reset, never before it. The game scene's builder and the tap hold this fixture's
// pointer, so each test has to wire its own.
void GameTest::Wire() {
  Platform::Storage::SetPersistentDataPath(DataDir());
  Platform::SceneLoader::Register(Vorn::Scenes::FirstScene, BuildFirstScene);
  Platform::SceneLoader::Register(Vorn::Scenes::GameScene, [this](Platform::Scene& scene) {
    ++gameSceneBuilds;
    journal.push_back("GameScene");
    Vorn::Scenes::BuildGameScene(scene);
  });
  Vorn::Scenes::RegisterPurchasePopupScenes();
  for (const auto& level : Vorn::Scenes::LoadLevelList()) {
    Platform::SceneLoader::Register(level.sceneName, [](Platform::Scene& scene) {
      scene.CreateSceneObject("Level")->AddComponent<TestLevel>();
    });
  }
  VornBus::SetTap([this](const PublishRecord& r) { Record(r); });
}

void GameTest::TearDown() {
  ResetProcess();
  TestLoadInstaller::extra = nullptr;
  EmptyDataDir();
}

// Messages matched by the end of their key carry a shared pointer to an event, those matched by
// the whole key a plain value. Tests compare the lines as text, so changing a wording here changes
// what they must expect. Contexts and popups appear as their enum's number.
void GameTest::Record(const PublishRecord& r) {
  const std::string& key = r.key;
  if (EndsWith(key, "BootstrapEvents::OnStep")) {
    auto step = Message<BootstrapEvents::OnStep>(r);
    journal.push_back("step " + std::to_string(step->StepNumber()) + " " + step->StepName());
  } else if (EndsWith(key, "LevelEvents::OnLevelLoad")) {
    journal.push_back("level load");
  } else if (EndsWith(key, "LevelEvents::OnLevelStart")) {
    auto start = Message<LevelEvents::OnLevelStart>(r);
    journal.push_back("level start " + std::to_string(start->LevelNumber()) + " " + start->LevelType());
  } else if (EndsWith(key, "LevelEvents::OnLevelEnd")) {
    journal.push_back(std::string("level end ") +
                      (Message<LevelEvents::OnLevelEnd>(r)->Result == LevelEvents::GameResult::Success ? "success"
                                                                                                       : "fail"));
  } else if (EndsWith(key, "AdEvents::ShowInterstitial")) {
    journal.push_back("interstitial " + Message<AdEvents::ShowInterstitial>(r)->Reward);
  } else if (EndsWith(key, "AdEvents::ShowRewarded")) {
    journal.push_back("rewarded " + Message<AdEvents::ShowRewarded>(r)->Reward);
  } else if (key == Vorn::Events::ContextEvents::ON_CONTEXT_CHANGE.key) {
    journal.push_back("context " + std::to_string(static_cast<int>(std::any_cast<Vorn::Context::GameContext>(*r.payload))));
  } else if (key == Vorn::Events::PopupEvents::SHOW_POPUP.key || key == Vorn::Events::PopupEvents::HIDE_POPUP.key) {
    journal.push_back(std::string(key == Vorn::Events::PopupEvents::SHOW_POPUP.key ? "show popup " : "hide popup ") +
                      std::to_string(static_cast<int>(std::any_cast<Vorn::Context::GameContext>(*r.payload))));
  } else if (key == Vorn::Events::IGEvents::SEND_INGAME_NOTI.key) {
    journal.push_back("toast " + std::any_cast<std::string>(*r.payload));
  }
  // Called for every message, journalled or not, and after its line is written, so a hook can
  // already see it.
  if (onPublish) onPublish(r);
}

void GameTest::Launch() { Platform::SceneLoader::LoadScene(Vorn::Scenes::FirstScene); }

bool GameTest::RunUntil(const std::function<bool()>& done, double seconds) {
  return Platform::Player::RunUntil(done, seconds);
}

// Keeps the journal's order. `rfind` from position 0 matches only at the start of a line, and the
// break adds a line once even if two prefixes fit: "level end fail" with "level" and "level end".
std::vector<std::string> GameTest::Only(const std::vector<std::string>& prefixes) const {
  std::vector<std::string> lines;
  for (const auto& line : journal) {
    for (const auto& prefix : prefixes) {
      if (line.rfind(prefix, 0) == 0) {
        lines.push_back(line);
        break;
      }
    }
  }
  return lines;
}

TestLevel* GameTest::Level() { return Platform::SceneLoader::FindFirst<TestLevel>(); }

// Taps the screen at the button's centre and plays two frames. It checks only that the button
// exists; use Shown to find out whether it is visible.
void GameTest::Press(const Platform::Ref<Platform::UI::Button>& button) {
  ASSERT_TRUE(button.get());
  Platform::Pointer::Tap(Platform::UI::ScreenCenterOf(button.get()));
  Platform::Player::Step();
  Platform::Player::Step();
}

// An unset reference counts as not shown, and so does a button whose parent is hidden, such as one
// in a closed popup.
bool GameTest::Shown(const Platform::Ref<Platform::UI::Button>& button) {
  return button.get() && button->sceneObject()->activeInHierarchy();
}

}  // namespace VornTest

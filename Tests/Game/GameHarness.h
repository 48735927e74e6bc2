#pragma once
// The whole game started as the app starts it, in a fresh process state and a temporary data folder:
// the first scene with a root container a test can extend, the real game scene and purchase popup
// scenes, and under every level's scene name a test level that ends when the test says so. A bus tap
// writes what happened into a journal of short lines ("step 1 check_player_data", "level load", "context 7", ...).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/MainThread.h"
#include "Platform/DI/ScopeBuilder.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Runtime/Data/IDataService.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/PublishRecord.h"
#include "Runtime/Game/Component/Sound/ISoundService.h"
#include "Runtime/Game/Localization/ILocalizatorService.h"
#include "Runtime/Game/LoadInstaller.h"
#include "Runtime/SDK/Firebase/IFirebaseService.h"
#include "Runtime/SDK/IAP/IIAPService.h"

namespace VornTest {

enum class Answer { Yes, No, Twice };

/// A start-up service that answers its start on the next frame with the chosen flag; `Twice` answers
/// true, then true again one frame later.
template <class I>
class AnsweringService : public I {
 public:
  explicit AnsweringService(Answer a = Answer::Yes) : answer(a) {}
  void Initialize(std::function<void(bool)> callback) override {
    ++starts;
    if (beforeAnswer) beforeAnswer();
    const Answer a = answer;
    Platform::MainThread::Post([callback, a] {
      callback(a != Answer::No);
      if (a == Answer::Twice) Platform::MainThread::Post([callback] { callback(true); });
    });
  }
  Answer answer;
  int starts = 0;
  std::function<void()> beforeAnswer;  // runs when the start is asked for
};

struct FakeSave : AnsweringService<Vorn::Data::IDataService> {
  using AnsweringService::AnsweringService;
  void FocusData(bool) override {}
  void LoadData() override {}
  void OnClose() override {}
};

struct FakeLanguage : AnsweringService<Vorn::Game::Localization::ILocalizatorService> {
  using AnsweringService::AnsweringService;
  int GetSystemLanguageIndex() override { return 0; }
  int GetKeyByValue(const std::string&) override { return -1; }
};

struct FakeSound : AnsweringService<Vorn::Game::Component::Sound::ISoundService> {
  using AnsweringService::AnsweringService;
};

struct FakeRemoteConfig : AnsweringService<Vorn::SDK::Firebase::IFirebaseService> {
  using AnsweringService::AnsweringService;
};

struct FakeStore : AnsweringService<Vorn::SDK::IAP::IIAPService> {
  using AnsweringService::AnsweringService;
  Platform::Ref<Platform::SceneObject> BuyingLoadingPanel() const override { return {}; }
  void SetBuyingLoadingPanel(Platform::Ref<Platform::SceneObject>) override {}
  void BuyProductId(std::shared_ptr<Vorn::SDK::IAP::IAPProduct>) override {}
  void OnProductInit(const std::string&) override {}
  void OnProductPurchased(const std::string&) override {}
};

/// The root container of the game with the test's registrations added after the game's own.
class TestLoadInstaller : public Vorn::Game::LoadInstaller {
 public:
  static inline std::function<void(Platform::DI::ScopeBuilder&)> extra;
  void Configure(Platform::DI::ScopeBuilder& builder) override;
};

/// The level scene of the tests: plays until told how it ends, then publishes the end once.
class TestLevel : public Platform::Component {
 public:
  void Finish(Vorn::Events::LevelEvents::GameResult result) { pending = result; }
  void FrameStep() override;

 private:
  std::optional<Vorn::Events::LevelEvents::GameResult> pending;
  bool ended = false;
};

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Loads the first scene as the app does.
  static void Launch();
  /// Ends the run as a killed app does (nothing more is saved) and launches the next one over the same
  /// data folder, with a fresh journal. TestLoadInstaller::extra stays as the test left it.
  void Restart();
  /// Runs frames until `done` holds; false when `seconds` of play passed first.
  static bool RunUntil(const std::function<bool()>& done, double seconds = 60);
  /// The journal lines that start with one of `prefixes`.
  std::vector<std::string> Only(const std::vector<std::string>& prefixes) const;
  /// The level being played, or null.
  static TestLevel* Level();
  /// Taps the centre of a button and runs the frames that deliver the click.
  static void Press(const Platform::Ref<Platform::UI::Button>& button);
  static bool Shown(const Platform::Ref<Platform::UI::Button>& button);

  std::vector<std::string> journal;
  int gameSceneBuilds = 0;
  /// Called by the tap for every publish, after the journal line is written.
  std::function<void(const Vorn::Events::PublishRecord&)> onPublish;

 private:
  void Record(const Vorn::Events::PublishRecord& record);
  /// Sets the data folder, the scenes and the bus tap of a run.
  void Wire();
};

}  // namespace VornTest

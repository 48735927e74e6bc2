// The main menu, its settings popup and the no-ads strip in the real game scene, driven through the
// pointer: the menu over each new level until its first touch, taps on the shell that never reach the
// level, the season strip after each level, the balloon's reward, the switches kept across a restart
// and the strip shown only while a level is played.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Device/Device.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/UI/PointerDispatch.h"
#include "Platform/UI/Graphic.h"
#include "Platform/Storage/FileSystem.h"
#include "Runtime/Data/DataModelJson.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/Fail/FailView.h"
#include "Runtime/Game/Component/Popup/Popup.h"
#include "Runtime/Game/Component/RemoveBanner/RemoveBannerView.h"
#include "Runtime/Game/Component/Setting/SettingView.h"
#include "Runtime/Game/Component/Success/SuccessView.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuView.h"
#include "Runtime/SDK/IAP/IAPButton.h"
#include "Tests/Game/GameHarness.h"

namespace VornTest {
namespace {

using Platform::Player;
using Platform::SceneLoader;
using Vorn::Context::GameContext;
using Vorn::Context::VornContext;
using Vorn::Data::DataView;
using Vorn::Events::LevelEvents;
using Vorn::Events::VornBus;
using Result = LevelEvents::GameResult;
using Lines = std::vector<std::string>;
namespace Component = Vorn::Game::Component;
using MenuView = Vorn::Game::UI::Menus::MainMenu::MainMenuView;

class MainMenuTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Platform::Device::Reset();
  }

  /// Starts the game and waits for the first play; the menu and the result screens are found.
  void Start() {
    Launch();
    ASSERT_TRUE(InLevel());
    Find();
  }
  void Find() {
    menu = SceneLoader::FindFirst<MenuView>(true);
    success = SceneLoader::FindFirst<Component::Success::SuccessView>(true);
    fail = SceneLoader::FindFirst<Component::Fail::FailView>(true);
    ASSERT_TRUE(menu && success && fail);
  }
  static bool InLevel() {
    return RunUntil([] { return Level() && VornContext::CurrentContextType() == GameContext::Inlevel; });
  }
  // Ends the play and waits until its screen offers next.
  void End(Result result) {
    Level()->Finish(result);
    ASSERT_TRUE(RunUntil([&] { return Shown(result == Result::Success ? success->nextBtn : fail->nextBtn); }));
  }
  void Next(Result result) {
    Press(result == Result::Success ? success->nextBtn : fail->nextBtn);
    ASSERT_TRUE(InLevel());
  }
  static void RewardedAd(bool watched) {
    Platform::Sdk::Sandbox::Patch({{"ads", {{"rewarded", {{"show", watched ? "watched" : "closedEarly"}}}}}});
  }
  // Writes the save file the next launch reads.
  static void Save(const Vorn::Data::DataModel& model) {
    ASSERT_TRUE(Platform::Storage::WriteAllText(SaveFile(), Vorn::Data::WriteDataModel(model)));
  }
  static std::string SaveFile() {
    return Platform::Storage::Combine(Platform::Storage::PersistentDataPath(), "GameData.vrn");
  }
  // The app going to the background saves the game.
  static std::string SaveOnPause() {
    Player::SetPaused(true);
    Player::Step();
    return Platform::Storage::ReadAllText(SaveFile()).value_or("");
  }

  static bool Active(const Platform::Ref<Platform::SceneObject>& object) {
    return object && object->activeInHierarchy();
  }
  // Switched on itself, whether or not its popup is open.
  static bool On(const Platform::Ref<Platform::SceneObject>& object) { return object && object->activeSelf(); }
  static bool PopupShown(GameContext type) {
    for (auto* scene : SceneLoader::Loaded()) {
      for (const auto& object : scene->Objects()) {
        auto* popup = object->Get<Component::Popup::Popup>();
        if (popup && popup->PopupType() == type) return object->activeInHierarchy();
      }
    }
    return false;
  }

  // The strip as one letter a cell: P passed (check, success colour), F failed (cross, fail colour),
  // C current (its number, current colour), L locked (lock, passive colour), - an earlier level with no
  // result (nothing shown, passive colour); ? anything else. A cell whose number is wrong reads #.
  std::string Cells() const {
    std::string cells;
    for (int i = 0; i < static_cast<int>(menu->miniItems.size()); ++i) {
      const auto& cell = menu->miniItems[i];
      if (cell->lvlTxt->text() != std::to_string(i + 1)) {
        cells += '#';
        continue;
      }
      const glm::vec4 colour = cell->inImg->color();
      const bool check = Active(cell->checkObj), cross = Active(cell->crossObj), lock = Active(cell->lockObj),
                 number = Active(cell->lvlTxtObj);
      const int marks = check + cross + lock + number;
      if (marks == 1 && check && colour == cell->successClr) {
        cells += 'P';
      } else if (marks == 1 && cross && colour == cell->failClr) {
        cells += 'F';
      } else if (marks == 1 && number && colour == cell->currentClr) {
        cells += 'C';
      } else if (marks == 1 && lock && colour == cell->passiveClr) {
        cells += 'L';
      } else if (marks == 0 && colour == cell->passiveClr) {
        cells += '-';
      } else {
        cells += '?';
      }
    }
    return cells;
  }
  std::string Season() const { return menu->levelTxt->text(); }

  MenuView* menu = nullptr;
  Component::Success::SuccessView* success = nullptr;
  Component::Fail::FailView* fail = nullptr;
};

TEST_F(MainMenuTest, TheMenuCoversEachNewLevelUntilItsFirstTouchAndTheShellsTapsNeverReachTheLevel) {
  Platform::Sdk::Sandbox::Patch({{"store", {{"purchase", "userCancelled"}}}});
  Start();
  auto* settings = SceneLoader::FindFirst<Component::Setting::SettingView>(true);
  auto* strip = SceneLoader::FindFirst<Component::RemoveBanner::RemoveBannerView>(true);
  ASSERT_TRUE(settings && strip);
  // What a level polls: every press it would take as a touch.
  int levelPresses = 0;
  Player::AddHook(Platform::LoopStage::FrameStep, [&] { levelPresses += Platform::Input::Pressed(0); });
  const auto shown = [&] { return Active(menu->menuObj); };
  EXPECT_TRUE(shown());

  Press(menu->settingBtn);
  EXPECT_FALSE(shown()) << "the menu steps back behind the settings popup";
  Press(settings->soundBtn->Btn());
  Press(settings->sceneObject()->Get<Component::Popup::Popup>()->closeButtons.at(0));
  EXPECT_TRUE(shown());
  Press(strip->closeBtn);
  EXPECT_EQ(levelPresses, 0) << "a tap on the menu, the settings popup or the strip reached the level";
  EXPECT_TRUE(shown());

  Platform::Pointer::Tap({540, 600});  // bare level, away from every button
  Player::RunFor(0.1);
  EXPECT_EQ(levelPresses, 1);
  EXPECT_FALSE(shown()) << "the first touch of the level takes the menu away";

  End(Result::Success);
  EXPECT_FALSE(shown());
  levelPresses = 0;
  Next(Result::Success);
  EXPECT_EQ(levelPresses, 0) << "the result screen's next reached the level";
  EXPECT_TRUE(shown()) << "the next level starts under the menu again";

  End(Result::Fail);  // a level that ends untouched takes the menu with it
  EXPECT_FALSE(shown());
}

TEST_F(MainMenuTest, AWinsCoinsFlyIntoTheGoldBadgeAndLeaveNothingOnTheScreen) {
  Start();
  End(Result::Success);
  Next(Result::Success);
  Player::RunFor(3);
  EXPECT_EQ(menu->goldBadgeTxt->text(), std::to_string(DataView::Data().GoldCount));
  int coinsShown = 0;
  for (const auto& object : SceneLoader::GetSceneByName("GameScene")->Objects()) {
    if (object->name() == "Coin" && object->activeInHierarchy()) ++coinsShown;
  }
  EXPECT_EQ(coinsShown, 0) << "flown coins or their bursts stay on the screen";
}

TEST_F(MainMenuTest, TheStripFollowsEveryPlayAReplayedWinShowsACheckAndASkippedFailACross) {
  Start();
  EXPECT_EQ(Season(), "SEASON 1");
  EXPECT_EQ(Cells(), "CLLLLLLLLL");

  // Level 0 failed, replayed through the ad, then won.
  End(Result::Fail);
  RewardedAd(true);
  Press(fail->replayBtn);
  ASSERT_TRUE(RunUntil([] { return Level() && DataView::Data().CurrentLevel == 0 &&
                                   VornContext::CurrentContextType() == GameContext::Inlevel; }));
  EXPECT_EQ(Cells(), "CLLLLLLLLL");
  End(Result::Success);
  Next(Result::Success);
  EXPECT_EQ(Cells(), "PCLLLLLLLL");

  // Level 1 failed and skipped.
  End(Result::Fail);
  Next(Result::Fail);
  EXPECT_EQ(Cells(), "PFCLLLLLLL");
  EXPECT_EQ(Season(), "SEASON 1");
}

struct SavedCase {
  const char* name;
  int currentLevel;
  std::map<int, bool> states;
  const char* balloonShowLevel;  // the remote value
  std::string season;
  std::string cells;
  bool balloonShown;
};

class SavedStripTest : public MainMenuTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedStripTest, ShowsTheSeasonAndItsCellsFromTheSavedResults) {
  const SavedCase& row = GetParam();
  Vorn::Data::DataModel model;
  model.CurrentLevel = row.currentLevel;
  model.LevelStates = row.states;
  Save(model);
  Platform::Sdk::Sandbox::Patch({{"remoteConfig", {{"values", {{"balloon_show_level", row.balloonShowLevel}}}}}});
  Start();
  ASSERT_EQ(DataView::Data().CurrentLevel, row.currentLevel);

  EXPECT_EQ(Season(), row.season);
  EXPECT_EQ(Cells(), row.cells);
  EXPECT_EQ(Active(menu->balloonObj), row.balloonShown);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SavedStripTest,
    ::testing::Values(
        // Results of the season before do not show.
        SavedCase{"SeasonTwoPositionThree", 13, {{0, false}, {2, false}, {10, true}, {11, false}, {12, true}}, "0",
                  "SEASON 2", "PFPCLLLLLL", true},
        SavedCase{"LastLevelOfASeason",
                  19,
                  {{10, true}, {11, true}, {12, false}, {13, true}, {14, true}, {15, false}, {16, true}, {17, true},
                   {18, true}},
                  "0", "SEASON 2", "PPFPPFPPPC", true},
        SavedCase{"FirstLevelOfTheNextSeason", 20, {{19, true}}, "0", "SEASON 3", "CLLLLLLLLL", true},
        SavedCase{"EarlierLevelsWithoutResultsBeforeTheBalloonsLevel", 3, {}, "5", "SEASON 1", "---CLLLLLL", false},
        SavedCase{"TheBalloonFromItsLevelOn", 5, {{0, true}, {1, true}, {2, true}, {3, true}, {4, false}}, "5",
                  "SEASON 1", "PPPPFCLLLL", true}),
    [](const ::testing::TestParamInfo<SavedCase>& c) { return std::string(c.param.name); });

struct AdCase {
  const char* name;
  bool watched;
};

class BalloonTest : public MainMenuTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(BalloonTest, AWatchedAdPaysFiveHundredOnceAndTheLevelKeepsItsContext) {
  const bool watched = GetParam().watched;
  Start();
  Player::RunFor(3);  // the first rewarded ad loads
  ASSERT_TRUE(Active(menu->balloonObj));
  EXPECT_EQ(menu->balloonGoldAmountTxt->text(), "+500");
  RewardedAd(watched);
  const int gold = DataView::Data().GoldCount;

  journal.clear();
  Press(menu->balloonBtn);
  Press(menu->balloonBtn);  // again while its ad is still on
  Player::RunFor(20);

  EXPECT_EQ(Only({"rewarded"}), Lines{"rewarded balloon_gold"});
  EXPECT_EQ(DataView::Data().GoldCount, gold + (watched ? 500 : 0));
  EXPECT_EQ(Only({"context"}), watched ? (Lines{"context 1", "context 5"}) : Lines{});
  EXPECT_EQ(VornContext::CurrentContextType(), GameContext::Inlevel);
  // The coins flew into the counter at once, and the badge follows the counter.
  EXPECT_EQ(menu->goldBadgeTxt->text(), std::to_string(gold + (watched ? 500 : 0)));

  // The balloon stays and a tap asks again.
  journal.clear();
  ASSERT_TRUE(Active(menu->balloonObj));
  Press(menu->balloonBtn);
  Player::RunFor(20);
  EXPECT_EQ(Only({"rewarded"}), Lines{"rewarded balloon_gold"});
  EXPECT_EQ(DataView::Data().GoldCount, gold + (watched ? 1000 : 0));
}

INSTANTIATE_TEST_SUITE_P(Ads, BalloonTest, ::testing::Values(AdCase{"Watched", true}, AdCase{"ClosedEarly", false}),
                         [](const ::testing::TestParamInfo<AdCase>& c) { return std::string(c.param.name); });

// A balloon ad that pays while a result screen is up leaves that screen on top (the no-ads strip stays
// hidden), and with the screen up the balloon under it takes no tap.
TEST_F(MainMenuTest, ABalloonRewardDuringAResultScreenKeepsItOnTopAndTheScreenTakesItsOwnTaps) {
  Start();
  Player::RunFor(3);  // the first rewarded ad loads
  RewardedAd(true);
  auto* strip = SceneLoader::FindFirst<Component::RemoveBanner::RemoveBannerView>(true);
  ASSERT_TRUE(strip);

  Press(menu->balloonBtn);  // the ad is on for a while; the level ends meanwhile
  Level()->Finish(Result::Success);
  ASSERT_TRUE(RunUntil([&] { return Shown(success->nextBtn); }));
  const int gold = DataView::Data().GoldCount;
  ASSERT_TRUE(RunUntil([&] { return DataView::Data().GoldCount == gold + 500; }, 30));
  EXPECT_EQ(VornContext::ActiveGameContexts(), (std::vector<GameContext>{GameContext::Inlevel, GameContext::Success}));
  EXPECT_TRUE(PopupShown(GameContext::Success));
  EXPECT_FALSE(Active(strip->obj));

  // The menu steps back at the level's end; wherever its balloon is, a tap there lands on the screen.
  journal.clear();
  for (int frame = 0; frame < 60 * 20; ++frame) {
    const Platform::UI::Graphic* hit = Platform::UI::PointerDispatch::Raycast(Platform::UI::ScreenCenterOf(menu->balloonBtn.get()));
    ASSERT_TRUE(hit && hit->transform()->IsChildOf(success->nextBtn->transform()->parent())) << "frame " << frame;
    Player::Step();
  }
  Press(menu->balloonBtn);
  Player::RunFor(1);
  EXPECT_TRUE(Only({"rewarded"}).empty());

  Next(Result::Success);
  EXPECT_TRUE(Active(strip->obj));
}

TEST_F(MainMenuTest, TheSettingsSwitchesAreSavedWithTheGameAndShowOffAfterARestart) {
  Start();
  auto* settings = SceneLoader::FindFirst<Component::Setting::SettingView>(true);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->versionTxt->text(), Platform::Device::appVersion());
  EXPECT_FALSE(On(settings->soundBtn->notObj));
  EXPECT_EQ(settings->vibrateBtn->backImg->sprite(), settings->activeSpt);

  Press(menu->settingBtn);
  ASSERT_TRUE(PopupShown(GameContext::SettingsPanel));
  EXPECT_EQ(VornContext::CurrentContextType(), GameContext::SettingsPanel);

  Press(settings->soundBtn->Btn());
  Press(settings->vibrateBtn->Btn());
  auto& data = DataView::Data();
  EXPECT_FALSE(data.IsSoundOpen);
  EXPECT_FALSE(data.IsVibrationOpen);
  for (const auto* item : {settings->soundBtn.get(), settings->vibrateBtn.get()}) {
    EXPECT_TRUE(On(item->notObj));
    EXPECT_EQ(item->backImg->sprite(), settings->passiveSpt);
  }

  Press(settings->privacyBtn);
  EXPECT_EQ(Platform::Device::lastOpenedURL(), data.PrivacyPolicy);
  int restores = 0;
  onPublish = [&](const Vorn::Events::PublishRecord& r) {
    if (r.key == Vorn::Events::IAPEvents::ON_RESTOREBUTTON_CLICKED.key) ++restores;
  };
  Press(settings->restoreBtn);
  EXPECT_EQ(restores, 1);

  auto* popup = settings->sceneObject()->Get<Component::Popup::Popup>();
  Press(popup->closeButtons.at(0));
  EXPECT_FALSE(PopupShown(GameContext::SettingsPanel));
  EXPECT_EQ(VornContext::CurrentContextType(), GameContext::Inlevel);

  const std::string saved = SaveOnPause();
  EXPECT_NE(saved.find("\"IsVibrationOpen\": false,"), std::string::npos);
  EXPECT_NE(saved.find("\"IsSoundOpen\": false,"), std::string::npos);

  onPublish = nullptr;
  Restart();
  ASSERT_TRUE(InLevel());
  settings = SceneLoader::FindFirst<Component::Setting::SettingView>(true);
  ASSERT_TRUE(settings);
  EXPECT_FALSE(DataView::Data().IsSoundOpen);
  for (const auto* item : {settings->soundBtn.get(), settings->vibrateBtn.get()}) {
    EXPECT_TRUE(On(item->notObj));
    EXPECT_EQ(item->backImg->sprite(), settings->passiveSpt);
  }
}

TEST_F(MainMenuTest, ALevelThatEndsWhileTheSettingsAreOpenShowsItsResultOnceTheyClose) {
  Start();
  auto* settings = SceneLoader::FindFirst<Component::Setting::SettingView>(true);
  ASSERT_TRUE(settings);
  Press(menu->settingBtn);
  ASSERT_TRUE(PopupShown(GameContext::SettingsPanel));

  Level()->Finish(Result::Success);
  ASSERT_TRUE(RunUntil([] { return Level() == nullptr; }));
  Player::RunFor(3);
  EXPECT_FALSE(PopupShown(GameContext::Success));
  EXPECT_EQ(VornContext::CurrentContextType(), GameContext::SettingsPanel);

  Press(settings->sceneObject()->Get<Component::Popup::Popup>()->closeButtons.at(0));
  EXPECT_TRUE(PopupShown(GameContext::Success));
  EXPECT_EQ(VornContext::ActiveGameContexts(), (std::vector<GameContext>{GameContext::Inlevel, GameContext::Success}));
  ASSERT_TRUE(RunUntil([&] { return Shown(success->nextBtn); }));
  Next(Result::Success);
  EXPECT_EQ(Cells(), "PCLLLLLLLL");
}

TEST_F(MainMenuTest, TheNoAdsStripShowsOnlyDuringPlayUntilAdsAreBoughtAlsoAfterARestart) {
  // The strip's purchase is asked for and then cancelled at the store, so ads stay on until the test
  // buys them itself.
  Platform::Sdk::Sandbox::Patch({{"store", {{"purchase", "userCancelled"}}}});
  Start();
  auto* strip = SceneLoader::FindFirst<Component::RemoveBanner::RemoveBannerView>(true);
  ASSERT_TRUE(strip);
  EXPECT_TRUE(Active(strip->obj));
  EXPECT_TRUE(Active(menu->removeAdsObj));

  std::vector<std::string> bought;
  onPublish = [&](const Vorn::Events::PublishRecord& r) {
    if (r.key != Vorn::Events::IAPEvents::BUY.key) return;
    bought.push_back(std::any_cast<std::shared_ptr<Vorn::SDK::IAP::IAPProduct>>(*r.payload)->productId);
  };
  Press(strip->closeBtn);
  EXPECT_EQ(bought, Lines{"com.vorn.noads"});

  End(Result::Success);
  EXPECT_FALSE(Active(strip->obj));  // the win screen is up
  Next(Result::Success);
  EXPECT_TRUE(Active(strip->obj));

  // What the purchase service does once the no-ads product is bought.
  DataView::Data().IsAdActive = false;
  VornBus::Publish(Vorn::Events::IAPEvents::ON_NOADS_PURCHASED);
  EXPECT_FALSE(Active(strip->obj));
  EXPECT_FALSE(Active(menu->removeAdsObj));
  End(Result::Success);
  Next(Result::Success);
  EXPECT_FALSE(Active(strip->obj));

  SaveOnPause();
  onPublish = nullptr;
  Restart();
  ASSERT_TRUE(InLevel());
  Find();
  strip = SceneLoader::FindFirst<Component::RemoveBanner::RemoveBannerView>(true);
  ASSERT_TRUE(strip);
  EXPECT_FALSE(Active(strip->obj));
  EXPECT_FALSE(Active(menu->removeAdsObj));
}

TEST_F(MainMenuTest, TheMenusRemoveAdsOfferBuysNoAdsAtTheStoreAndStaysOwnedAfterARestart) {
  Start();
  auto* strip = SceneLoader::FindFirst<Component::RemoveBanner::RemoveBannerView>(true);
  ASSERT_TRUE(strip && strip->removeAdsProduct);
  auto* offer = menu->removeAdsObj->Get<Vorn::SDK::IAP::IAPButton>();
  ASSERT_TRUE(offer && offer->Product());
  // The offer and the strip sell the same product, the no-ads asset, which takes the ads away for good.
  EXPECT_EQ(offer->Product()->productId, strip->removeAdsProduct->productId);
  EXPECT_FALSE(strip->removeAdsProduct->IsConsumable());
  EXPECT_TRUE(offer->IsInitialized());
  EXPECT_EQ(offer->buttonTxt->text(), "$2.99");  // the store's price of it

  Press(offer->Button());
  ASSERT_TRUE(RunUntil([] { return !DataView::Data().IsAdActive; }, 10));
  EXPECT_TRUE(offer->IsOwned());
  EXPECT_FALSE(Active(menu->removeAdsObj));
  EXPECT_FALSE(Active(strip->obj));

  SaveOnPause();
  Restart();
  ASSERT_TRUE(InLevel());
  Find();
  offer = menu->removeAdsObj->Get<Vorn::SDK::IAP::IAPButton>();
  ASSERT_TRUE(offer);
  EXPECT_TRUE(offer->IsOwned());
  EXPECT_FALSE(Active(menu->removeAdsObj));
  strip = SceneLoader::FindFirst<Component::RemoveBanner::RemoveBannerView>(true);
  ASSERT_TRUE(strip);
  EXPECT_FALSE(Active(strip->obj));
}

}  // namespace
}  // namespace VornTest

/*
 * Builds the main menu's balloon and the remove-ads banner from bare scene objects and drives
 * their presenters through taps, frames and context changes. What they publish is read back from
 * the journal MenuFixture keeps. For a rewarded ad the test plays the ad's part: it takes the
 * request out of the journal and calls its callback. Gold, the ads flag and the context stack are
 * static state shared with the presenters, so a test may set them before or after building. The
 * view's fields must be filled before Initialize, and the presenter goes before the fixture resets
 * that state.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Log/Log.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Events/PopupEvents.h"
#include "Runtime/Game/Component/RemoveBanner/RemoveBannerPresenter.h"
#include "Runtime/Game/Component/RemoveBanner/RemoveBannerView.h"
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuPresenter.h"
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuService.h"
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuView.h"
#include "Tests/Runtime/Game/Menu/MenuFixture.h"

namespace VornTest {
namespace {

using Platform::Player;
using Vorn::Context::GameContext;
using Vorn::Context::VornContext;
using Vorn::Data::DataView;
using Vorn::Events::AdEvents;
using Vorn::Events::VornBus;
namespace Menu = Vorn::Game::UI::Menus::MainMenu;
namespace Banner = Vorn::Game::Component::RemoveBanner;
namespace Log = Platform::Log;

class MainMenuPresenterTest : public MenuFixture {
 protected:
  // A menu with only the balloon, its area `areaSize` big.
  void Build(glm::vec2 areaSize) {
    auto* area = Platform::UI::CreateElement("BalloonArea");
    area->SetSizeDelta(areaSize);
    area->SetScreenPosition({540, 960});
    auto* balloon = Platform::UI::CreateElement("Balloon", area);
    balloon->SetSizeDelta({100, 100});
    balloon->sceneObject()->AddComponent<Platform::UI::Image>();
    view = area->sceneObject()->AddComponent<Menu::MainMenuView>();
    view->canvasRect = area;
    view->balloonRect = balloon;
    view->balloonObj = balloon->sceneObject();
    view->balloonBtn = balloon->sceneObject()->AddComponent<Platform::UI::Button>();
    // Initialize comes last because it needs the finished view, and the tests make no further call
    // to set the balloon moving.
    presenter = std::make_unique<Menu::MainMenuPresenter>(*view, std::make_shared<Menu::MainMenuService>());
    presenter->Initialize();
  }
  void TearDown() override {
    presenter.reset();
    MenuFixture::TearDown();
  }
  std::shared_ptr<AdEvents::ShowRewarded> LastRequest() const {
    // Needs an earlier request: with none, Last returns an empty any and the cast throws. The
    // returned shared_ptr keeps the request alive on its own.
    return std::any_cast<std::shared_ptr<AdEvents::ShowRewarded>>(Last("AdEvents::ShowRewarded"));
  }

  // Owned by the scene object it was added to; the presenter is built on a reference to it.
  Menu::MainMenuView* view = nullptr;
  std::unique_ptr<Menu::MainMenuPresenter> presenter;
};

TEST_F(MainMenuPresenterTest, TheBalloonWandersInsideItsAreaForTheWholeRun) {
  const glm::vec2 size{800, 200};
  Build(size);
  // Each leg is a tween with its own id, so the size of the set is the number of legs seen.
  std::set<unsigned long> legs;
  glm::vec2 lowest(0.0f), highest(0.0f);
  // This is 300 seconds at 60 frames a second. The longest possible leg, the diagonal of 800 by
  // 200, is about 825 units or 16.5 seconds, so at least 18 legs fit and the bound of 10 leaves
  // room.
  for (int frame = 0; frame < 60 * 300; ++frame) {
    Player::Step();
    legs.insert(presenter->BalloonTween().Id());
    const glm::vec2 at = view->balloonRect->anchoredPosition();
    lowest = glm::min(lowest, at);
    highest = glm::max(highest, at);
  }
  // Legs across the band take seconds (at 50 units a second); the chain has not stopped.
  EXPECT_GT(legs.size(), 10u);
  EXPECT_TRUE(presenter->BalloonTween().IsActive());
  // Positions count from the centre of the area, so the limits are 400 to either side and 100 up
  // and down. The balloon's own 100 units are not part of the check.
  EXPECT_GE(lowest.x, -size.x / 2);
  EXPECT_GE(lowest.y, -size.y / 2);
  EXPECT_LE(highest.x, size.x / 2);
  EXPECT_LE(highest.y, size.y / 2);
  // It went far both ways, not about one spot.
  EXPECT_LT(lowest.x, -size.x / 4);
  EXPECT_GT(highest.x, size.x / 4);
}

TEST_F(MainMenuPresenterTest, AZeroSizeAreaStillWaitsBetweenLegs) {
  // With no room to move, every leg has length 0 and a time worked out from the distance would be
  // 0 too. The shortest leg time keeps the chain from starting a new leg each frame.
  Build({0, 0});
  std::set<unsigned long> legs;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    Player::Step();
    legs.insert(presenter->BalloonTween().Id());
  }
  EXPECT_GE(presenter->BalloonTween().Duration(), Menu::MainMenuPresenter::ShortestLegSeconds);
  // As many shortest legs as fit into 5 seconds, plus the one under way at the end.
  EXPECT_LE(legs.size(), static_cast<std::size_t>(5 / Menu::MainMenuPresenter::ShortestLegSeconds) + 1);
  EXPECT_EQ(view->balloonRect->anchoredPosition(), glm::vec2(0.0f));
}

TEST_F(MainMenuPresenterTest, ABalloonTapWhileItsAdIsUnansweredAsksNothing) {
  Build({800, 200});
  const int gold = DataView::Data().GoldCount;
  presenter->OnBalloonButtonClicked();
  presenter->OnBalloonButtonClicked();
  EXPECT_EQ(Count("AdEvents::ShowRewarded"), 1);
  EXPECT_TRUE(presenter->IsBalloonRequestPending());
  EXPECT_EQ(LastRequest()->Reward, "balloon_gold");

  LastRequest()->Callback({false, 0});  // closed early: nothing paid, and the balloon asks again
  EXPECT_FALSE(presenter->IsBalloonRequestPending());
  EXPECT_EQ(DataView::Data().GoldCount, gold);
  presenter->OnBalloonButtonClicked();
  EXPECT_EQ(Count("AdEvents::ShowRewarded"), 2);

  // Gives the stack something to lose, so the comparison after the payment means something.
  VornContext::CreateContext(GameContext::Inlevel);
  LastRequest()->Callback({true, 0});
  EXPECT_EQ(DataView::Data().GoldCount, gold + 500);
  EXPECT_EQ(VornContext::ActiveGameContexts(), (std::vector<GameContext>{GameContext::Inlevel}));
}

// A watched ad pays 500, never past the highest balance, and leaves the stack as it found it: the level
// and whatever screen stood over it.
TEST_F(MainMenuPresenterTest, AWatchedAdPaysUpToTheHighestBalanceAndKeepsTheScreensOverTheLevel) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // `paid` is the balance expected afterwards, not the sum added: 100 gold becomes 600.
  struct Case {
    const char* name;
    std::vector<GameContext> stack;
    int gold;
    int paid;
  };
  // In the second row kMost - 100 + 500 does not fit into an int, so the limit has to be applied
  // without forming that sum as an int.
  const Case cases[] = {
      {"PlayingALevel", {GameContext::Inlevel}, 100, 600},
      {"WinScreenNearTheLimit", {GameContext::Inlevel, GameContext::Success}, kMost - 100, kMost},
      {"FailScreenAtTheLimit", {GameContext::Inlevel, GameContext::Fail}, kMost, kMost},
      {"PurchasePopupOverTheWinScreen", {GameContext::Inlevel, GameContext::Success, GameContext::IAPGoldPopup}, 0, 500},
  };
  Build({800, 200});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nothing is reset between rows. Each stack begins with Inlevel, and creating that context has
    // to drop what the previous row left, or the comparison at the end would find extra screens.
    for (const GameContext context : c.stack) VornContext::CreateContext(context);
    DataView::Data().GoldCount = c.gold;
    presenter->OnBalloonButtonClicked();
    LastRequest()->Callback({true, 0});
    EXPECT_EQ(DataView::Data().GoldCount, c.paid);
    EXPECT_EQ(VornContext::ActiveGameContexts(), c.stack);
  }
}

TEST_F(MainMenuPresenterTest, AnAdAnsweringAfterTheMenuIsGonePaysNothing) {
  Build({800, 200});
  presenter->OnBalloonButtonClicked();
  auto request = LastRequest();
  presenter->Dispose();
  // Read after Dispose, so the comparison covers the late callback alone. The presenter is
  // disposed here but not yet destroyed.
  const int gold = DataView::Data().GoldCount;
  request->Callback({true, 0});
  EXPECT_EQ(DataView::Data().GoldCount, gold);
}

TEST_F(MainMenuPresenterTest, TheServiceOpensEachPanelThroughThePopups) {
  Menu::MainMenuService service;
  service.OpenSetting();
  service.OpenStore();
  service.OpenSkin();
  ASSERT_EQ(Count(Vorn::Events::PopupEvents::SHOW_POPUP.key), 3);
  std::vector<GameContext> shown;
  // The tap appends to `published` and `payloads` together, so one index serves both. Filtering by
  // key matters because the cast throws on a payload of another type.
  for (std::size_t i = 0; i < published.size(); ++i) {
    if (Is(published[i], Vorn::Events::PopupEvents::SHOW_POPUP.key)) shown.push_back(std::any_cast<GameContext>(payloads[i]));
  }
  EXPECT_EQ(shown, (std::vector<GameContext>{GameContext::SettingsPanel, GameContext::ShopPanel, GameContext::SkinPanel}));
}

// Build is left to each test instead of SetUp, because some need a context and an ads state in
// place before the presenter starts.
class RemoveBannerTest : public MenuFixture {
 protected:
  void Build() {
    Platform::SceneObject* root = Platform::SceneLoader::CreateSceneObject("RemoveBanner");
    view = root->AddComponent<Banner::RemoveBannerView>();
    view->obj = root->scene()->CreateSceneObject("Strip", root->transform());
    // Despite its field name, this button starts the purchase: a click on it publishes BUY.
    view->closeBtn = root->scene()->CreateSceneObject("Buy", root->transform())->AddComponent<Platform::UI::Button>();
    presenter = std::make_unique<Banner::RemoveBannerPresenter>(*view);
    presenter->Initialize();
  }
  void TearDown() override {
    presenter.reset();
    MenuFixture::TearDown();
  }
  Banner::RemoveBannerView* view = nullptr;
  std::unique_ptr<Banner::RemoveBannerPresenter> presenter;
};

// `name` becomes the end of the test's name, so it must be unique among the rows and made of
// letters, digits or underscores.
struct StartCase {
  const char* name;
  GameContext current;
  bool adsActive;
  bool shown;
};

class RemoveBannerStartTest : public RemoveBannerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(RemoveBannerStartTest, ReadsTheCurrentContextAndTheSavedAdsStateItself) {
  // Published before the presenter subscribes, as the game's start-up does.
  VornContext::CreateContext(GetParam().current);
  // Set before Build, so no later event tells the presenter about it; Initialize has to read both
  // values.
  DataView::Data().IsAdActive = GetParam().adsActive;
  Build();
  EXPECT_EQ(view->obj->activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, RemoveBannerStartTest,
                         ::testing::Values(StartCase{"InLevel", GameContext::Inlevel, true, true},
                                           StartCase{"InLevelAdsBought", GameContext::Inlevel, false, false},
                                           StartCase{"MainMenu", GameContext::MainMenu, true, false}),
                         [](const ::testing::TestParamInfo<StartCase>& c) { return std::string(c.param.name); });

TEST_F(RemoveBannerTest, FollowsTheTopContextUntilAdsAreBought) {
  // The ads flag is not set here, so the test relies on cleared data having ads active.
  Build();
  VornContext::CreateContext(GameContext::Inlevel);
  EXPECT_TRUE(view->obj->activeSelf());
  VornContext::CreateContext(GameContext::Fail);  // a popup over the level
  EXPECT_FALSE(view->obj->activeSelf());
  // Removing the popup uncovers the level again, and that alone must bring the strip back.
  VornContext::DestroyLastContext();
  EXPECT_TRUE(view->obj->activeSelf());
  VornBus::Publish(Vorn::Events::IAPEvents::ON_NOADS_PURCHASED);
  EXPECT_FALSE(view->obj->activeSelf());
  // Leaving and entering the level again checks that the purchase lasts and did not just hide the
  // strip once.
  VornContext::CreateContext(GameContext::MainMenu);
  VornContext::CreateContext(GameContext::Inlevel);
  EXPECT_FALSE(view->obj->activeSelf());
}

TEST_F(RemoveBannerTest, WithoutAProductTheButtonLogsAndBuysNothing) {
  Build();
  Log::Capture log;
  presenter->OnBuyButtonClicked();
  EXPECT_EQ(Count(Vorn::Events::IAPEvents::BUY.key), 0);
  EXPECT_EQ(log.Count(Log::Level::Error, "no product"), 1);

  // The product is assigned after Initialize, so the handler must look at the view at each click
  // and not keep what it found at the start.
  view->removeAdsProduct = std::make_shared<Vorn::SDK::IAP::IAPProduct>();
  view->removeAdsProduct->productId = "com.vorn.noads";
  ASSERT_TRUE(view->closeBtn->Click());
  EXPECT_EQ(Count(Vorn::Events::IAPEvents::BUY.key), 1);
}

}  // namespace
}  // namespace VornTest

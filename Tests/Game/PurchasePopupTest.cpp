// The purchase popups in the whole game: each opens as a scene of its own through the popup
// framework, its presenter lives with the scene's scope, and its purchase buttons buy through the store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/ButtonEvents.h"
#include "Runtime/Events/PopupEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/IAPPopup/IAPPopups.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/SDK/IAP/IAPButton.h"
#include "Runtime/Utils/SceneUtils.h"
#include "Tests/Game/GameHarness.h"

namespace VornTest {
namespace {

using Vorn::Context::GameContext;
using Vorn::Context::VornContext;
using Vorn::Data::DataView;
using Vorn::Events::ButtonEvents;
using Vorn::Events::PopupEvents;
using Vorn::Events::VornBus;
namespace IAPPopup = Vorn::Game::Component::IAPPopup;
using Vorn::SDK::IAP::IAPButton;

// Brings the game into a running level, from where the tests open popups with bus events, as the
// game does. Open and Buttons work on the popup's scene by name, so that name must match the scene
// loaded for the context.
class PurchasePopupTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Launch();
    ASSERT_TRUE(RunUntil([] { return Level() && VornContext::CurrentContextType() == GameContext::Inlevel; }));
  }
  // The scene counts as loaded before its objects need have started, so two more frames run before
  // a caller looks at views, buttons or subscriptions.
  static void Open(GameContext popup, const char* scene) {
    VornBus::Publish(PopupEvents::SHOW_POPUP, popup);
    ASSERT_TRUE(RunUntil([scene] { return Vorn::Utils::SceneUtils::IsSceneLoaded(scene); }, 5));
    Platform::Player::Step();
    Platform::Player::Step();
  }
  /// The purchase buttons of the popup scene `scene`.
  static std::vector<IAPButton*> Buttons(const char* scene) {
    // A scene that is not loaded gives an empty list, the same as a scene without buttons. The
    // pointers belong to the scene's objects and must not be used once the popup is hidden.
    std::vector<IAPButton*> buttons;
    const Platform::Scene* loaded = Platform::SceneLoader::GetSceneByName(scene);
    if (!loaded) return buttons;
    for (const auto& object : loaded->Objects()) {
      if (auto* button = object->Get<IAPButton>()) buttons.push_back(button);
    }
    return buttons;
  }
};

TEST_F(PurchasePopupTest, TheGoldPopupShowsItsPacksAndVideoRewardBuysAndGoesWithItsScene) {
  Open(GameContext::IAPGoldPopup, "IAPGoldPopup");
  auto* view = Platform::SceneLoader::FindFirst<IAPPopup::IAPGoldPopupView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GoldCountTxt()->text(), "100");
  // This subscription serves as the sign that the presenter is alive; after the popup closes, the
  // same check must be false.
  EXPECT_TRUE(VornBus::HasSubscriber<ButtonEvents::OnVidAmountChange>());

  const auto buttons = Buttons("IAPGoldPopup");
  ASSERT_EQ(buttons.size(), 3u);
  std::vector<std::string> prices;
  for (auto* button : buttons) {
    EXPECT_TRUE(button->IsInitialized());
    prices.push_back(button->buttonTxt->text());
  }
  // The order of objects in the scene is not part of the test. Sorting as text is enough here
  // because the prices have the same length.
  std::sort(prices.begin(), prices.end());
  EXPECT_EQ(prices, (std::vector<std::string>{"$0.99", "$4.99", "$9.99"}));

  IAPButton* small = nullptr;
  for (auto* button : buttons) {
    // Picks the button by product id, since its place in the scene may change.
    if (button->Product()->productId == "com.vorn.gold.small") small = button;
  }
  ASSERT_NE(small, nullptr);
  // The dot groups thousands: the label promises 1000 gold, the amount the purchase must add
  // below.
  EXPECT_EQ(small->rewardPlaces.at(0).rewardTxt->text(), "1.000");
  const int gold = DataView::Data().GoldCount;
  Press(small->Button());
  ASSERT_TRUE(RunUntil([gold] { return DataView::Data().GoldCount == gold + 1000; }, 5));

  VornBus::Publish(PopupEvents::HIDE_POPUP, GameContext::IAPGoldPopup);
  // From here on view, buttons and small point to objects of an unloaded scene.
  ASSERT_TRUE(RunUntil([] { return !Vorn::Utils::SceneUtils::IsSceneLoaded("IAPGoldPopup"); }, 5));
  EXPECT_FALSE(VornBus::HasSubscriber<ButtonEvents::OnVidAmountChange>()) << "the presenter went with its scope";
  // Time for a late second grant to show up; the total must still be one pack above the start.
  Platform::Player::RunFor(1);
  EXPECT_EQ(DataView::Data().GoldCount, gold + 1000);
}

TEST_F(PurchasePopupTest, EveryPurchasePopupOpensWithItsButtonsBound) {
  struct Case {
    GameContext popup;
    const char* scene;
    // Number of purchase buttons expected in the scene. With 0 the check for bound buttons has
    // nothing to go through, so those cases test that the popup opens and closes without any.
    std::size_t buttons;
  };
  const std::vector<Case> cases = {{GameContext::IAPGoldLitePopup, "IAPGoldLitePopup", 1},
                                   {GameContext::IAPEnergyPopup, "IAPEnergyPopup", 0},
                                   {GameContext::IAPEnergyLitePopup, "IAPEnergyLitePopup", 0},
                                   {GameContext::IAPTicketPopup, "IAPTicketPopup", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Open(c.popup, c.scene);
    const auto buttons = Buttons(c.scene);
    EXPECT_EQ(buttons.size(), c.buttons);
    for (auto* button : buttons) EXPECT_TRUE(button->IsInitialized());
    VornBus::Publish(PopupEvents::HIDE_POPUP, c.popup);
    // Waits until the scene is gone, so the next popup opens over the level and not over the
    // previous popup.
    ASSERT_TRUE(RunUntil([&c] { return !Vorn::Utils::SceneUtils::IsSceneLoaded(c.scene); }, 5));
  }
}

}  // namespace
}  // namespace VornTest

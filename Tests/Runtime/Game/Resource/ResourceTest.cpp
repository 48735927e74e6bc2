/*
 * Follows a gold change from the saved balance to the number on the counter. ResourceManager
 * stores the new balance and announces the change; a spend shows at once, while a gain is carried
 * to the counter by flying icons and counted as they land. The fixture listens on the bus and
 * records the changes, the landed amounts and the number last shown. Time moves only when a test
 * runs the player, so a check made right after SetGold sees the state before any icon has flown.
 */
#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/Resource/ResourceManager.h"
#include "Runtime/Game/Resource/ResourcePresenter.h"
#include "Runtime/Game/Resource/ResourceView.h"
#include "Runtime/Game/ResourceSender/ResourceSenderPresenter.h"
#include "Runtime/Game/ResourceSender/ResourceSenderService.h"
#include "Runtime/Game/ResourceSender/ResourceSenderView.h"

using namespace Vorn::Game::Resource;
using namespace Vorn::Game::ResourceSender;
using Platform::Player;
using Vorn::Context::GameContext;
using Vorn::Context::VornContext;
using Vorn::Data::DataView;
using Vorn::Events::HandlerId;
using Vorn::Events::ResourceEvents;
using Vorn::Events::VornBus;

namespace {

// The parent is set before the position, so that the screen position is applied under the parent
// the element will keep.
Platform::UI::RectTransform* Element(const char* name, glm::vec2 at, Platform::Transform* parent = nullptr) {
  auto* rect = Platform::UI::CreateElement(name);
  if (parent) rect->transform()->SetParent(parent);
  rect->SetScreenPosition(at);
  return rect;
}

class ResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    VornBus::ResetForTests();
    VornContext::ResetForTests();
    DataView::Clear();
    // A fixed seed makes anything random in the flights repeat from run to run.
    Platform::Random::Seed(7);
    // The recorders subscribe before any presenter exists, so they also catch what is sent during
    // start-up. The message is copied, which keeps the record independent of the sender's object.
    VornBus::Subscribe<ResourceEvents::OnChange>(HandlerId::Unique(), [this](const auto& m) { changes.push_back(*m); });
    VornBus::Subscribe<ResourceEvents::OnSendResourceChange>(HandlerId::Unique(),
                                                            [this](const auto& m) { shown = m->Amount; });
    VornBus::Subscribe<ResourceEvents::OnUpdateView>(HandlerId::Unique(),
                                                    [this](const auto& m) { landed.push_back(m->ChangeAmount); });
  }
  void TearDown() override {
    VornBus::ResetForTests();
    VornContext::ResetForTests();
    DataView::Clear();
    Player::Reset();
  }

  // The counter and the flights, as the game scene sets them up; the context published before the
  // presenters subscribe reaches them as it does at start-up.
  void BuildScreen(int sendSize = 10, int poolSize = 10, GameContext context = GameContext::MainMenu) {
    counter = Element("GoldCounter", {500, 900});
    auto* text = counter->sceneObject()->AddComponent<Platform::UI::Text>();
    resourceView = counter->sceneObject()->AddComponent<ResourceView>();
    resourceView->resources.push_back(ResourceSource{ResourceType::Gold, {text}, {}, {}, {}});

    auto* root = Element("Flights", {0, 0});
    auto* pooling = root->sceneObject()->AddComponent<ResourcePooling>();
    pooling->parentTra = root->transform();
    // Icons of this pool fly to the counter's own transform. The factory makes one icon below the
    // given parent, and poolSize says how many the pool holds.
    pooling->pools.push_back({ResourceType::Gold, counter->transform(),
                              [](Platform::Transform* parent) { return Element("Coin", {0, 0}, parent); }, poolSize});
    auto* effects = root->sceneObject()->AddComponent<EffectPooling>();
    effects->parentTra = root->transform();
    effects->pools.push_back({"effect", [](Platform::Transform* parent) { return Element("Fx", {0, 0}, parent); }, 3});
    senderView = root->sceneObject()->AddComponent<ResourceSenderView>();
    senderView->resourcePooling = pooling;
    senderView->effectPooling = effects;
    senderView->sendSize = sendSize;

    VornContext::CreateContext(context);
    sender = std::make_shared<ResourceSenderPresenter>(*senderView, std::make_shared<ResourceSenderService>());
    sender->Initialize();
    counterPresenter = std::make_shared<ResourcePresenter>(*resourceView);
    counterPresenter->Initialize();
    Player::Step();
  }

  // Adds up amounts, not icons: ten icons carrying 15 each give 150.
  int LandedTotal() const { return std::accumulate(landed.begin(), landed.end(), 0); }

  std::vector<ResourceEvents::OnChange> changes;
  std::vector<int> landed;
  // Starts at -1, a number no test expects, so a shown balance of 0 differs from nothing shown
  // yet.
  int shown = -1;
  Platform::UI::RectTransform* counter = nullptr;
  ResourceView* resourceView = nullptr;
  ResourceSenderView* senderView = nullptr;
  std::shared_ptr<ResourceSenderPresenter> sender;
  std::shared_ptr<ResourcePresenter> counterPresenter;
};

// A balance before and after, and whether the announcement should tell the counter to wait for
// flying icons.
struct GoldCase {
  int from;
  int to;
  bool waitForSend;
};

class GoldSetter : public ResourceTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(GoldSetter, StoresAndAnnouncesTheChange) {
  const GoldCase c = GetParam();
  DataView::Data().GoldCount = c.from;
  ResourceManager::SetGold(c.to);
  EXPECT_EQ(ResourceManager::Gold(), c.to);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].Type, ResourceType::Gold);
  EXPECT_EQ(changes[0].ChangeAmount, c.to - c.from);
  EXPECT_EQ(changes[0].Balance, c.to);
  EXPECT_EQ(changes[0].WaitForSend, c.waitForSend);
}

// From 10 to 160 is a gain of 150 and waits; from 160 to 60 is -100 and does not. Setting the same
// value still announces a change of 0, and a balance below zero is stored as given: 20 to -5 is a
// change of -25.
INSTANTIATE_TEST_SUITE_P(Changes, GoldSetter,
                         ::testing::Values(GoldCase{10, 160, true}, GoldCase{160, 60, false}, GoldCase{60, 60, false},
                                           GoldCase{20, -5, false}));

TEST_F(ResourceTest, CounterShowsSpendsAtOnceAndGainsAsTheCoinsLand) {
  DataView::Data().GoldCount = 200;
  BuildScreen();
  EXPECT_EQ(shown, 200);

  ResourceManager::SetGold(120);
  EXPECT_EQ(shown, 120);

  ResourceManager::SetGold(270);
  // The gain of 150 is already in the balance, but no frame has run, so the counter still shows
  // the 120 left by the spend.
  EXPECT_EQ(shown, 120);
  EXPECT_TRUE(landed.empty());
  Player::RunFor(3);
  EXPECT_EQ(LandedTotal(), 150);
  EXPECT_EQ(shown, 270);
}

// shares lists the amount each landing should bring, in any order.
struct FlightCase {
  int amount;
  int sendSize;
  int poolSize;
  std::vector<int> shares;
};

class FlightShares : public ResourceTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightShares, IconsCarryTheWholeAmount) {
  const FlightCase c = GetParam();
  BuildScreen(c.sendSize, c.poolSize);
  ResourceManager::SetGold(c.amount);
  Player::RunFor(3);
  // Both lists are sorted because the order of landing is not part of the rule, only the amounts
  // are.
  std::vector<int> sorted = landed;
  std::vector<int> expected = c.shares;
  std::sort(sorted.begin(), sorted.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected);
  EXPECT_EQ(shown, c.amount);
}

// The amount is divided over sendSize icons and the last one takes the rest: 155 over 10 is nine
// times 15 plus one 20. An amount below sendSize sends one icon per unit, so 7 makes seven. With
// sendSize 0 the gain lands as a single 150, while an empty pool still gives ten shares of 15.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FlightShares,
    ::testing::Values(FlightCase{7, 10, 10, {1, 1, 1, 1, 1, 1, 1}},
                      FlightCase{150, 10, 10, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15}},
                      FlightCase{155, 10, 10, {15, 15, 15, 15, 15, 15, 15, 15, 15, 20}},
                      // a pool smaller than the flight: reused icons land before they start again
                      FlightCase{150, 10, 3, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15}},
                      // nothing to fly with: the gain lands on the counter at once
                      FlightCase{150, 0, 10, {150}}, FlightCase{150, 10, 0, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15}}));

TEST_F(ResourceTest, GainsWaitForTheMainMenuAndFlyAsOnePile) {
  DataView::Data().GoldCount = 100;
  BuildScreen(10, 10, GameContext::Inlevel);
  ResourceManager::SetGold(250);
  ResourceManager::SetGold(300);
  Player::RunFor(3);
  EXPECT_TRUE(landed.empty());
  // Outside the main menu gains pile up: 150 from the first change and 50 from the second.
  EXPECT_EQ(sender->PendingAmount(ResourceType::Gold), 200);

  VornContext::CreateContext(GameContext::MainMenu);
  // The pile is handed over as soon as the context changes, before any icon lands, so it cannot be
  // sent twice.
  EXPECT_EQ(sender->PendingAmount(ResourceType::Gold), 0);
  Player::RunFor(3);
  // One flight of ten icons with 20 each. Sending the two gains separately would give twenty
  // landings.
  EXPECT_EQ(landed.size(), 10u);
  EXPECT_EQ(LandedTotal(), 200);
  EXPECT_EQ(shown, 300);
}

TEST_F(ResourceTest, SpendWhileCoinsWaitKeepsTheCounterOnTheBalance) {
  DataView::Data().GoldCount = 100;
  BuildScreen(10, 10, GameContext::Inlevel);
  ResourceManager::SetGold(250);
  ResourceManager::SetGold(200);
  // The spend sets the counter straight to the balance, which already holds the waiting 150. The
  // pile is therefore dropped whole, not cut by 50; flown later, it would push the counter past
  // 200.
  EXPECT_EQ(shown, 200);
  EXPECT_EQ(sender->PendingAmount(ResourceType::Gold), 0);

  VornContext::CreateContext(GameContext::MainMenu);
  Player::RunFor(3);
  EXPECT_TRUE(landed.empty());
  EXPECT_EQ(shown, ResourceManager::Gold());
}

// The pile is emptied by a spend; coins already in the air land on a counter that the spend set to the
// balance, which holds them: the counter still ends on the balance.
TEST_F(ResourceTest, SpendWhileCoinsFlyEndsTheCounterOnTheBalance) {
  DataView::Data().GoldCount = 100;
  BuildScreen();
  ResourceManager::SetGold(250);
  Player::RunFor(0.2);
  // Makes sure that some coins are still in the air when the spend comes, as the case depends on
  // it.
  ASSERT_LT(LandedTotal(), 150);
  ResourceManager::SetGold(200);
  EXPECT_EQ(shown, 200);
  Player::RunFor(3);
  // The coins in flight are not called back and still land in full, yet the counter must not add
  // them to the 200 it already shows.
  EXPECT_EQ(LandedTotal(), 150);
  EXPECT_EQ(shown, 200);
  // Later gains still count in full.
  ResourceManager::SetGold(230);
  Player::RunFor(3);
  EXPECT_EQ(shown, 230);
}

TEST_F(ResourceTest, ABalanceNearTheLimitNeverWraps) {
  const int top = std::numeric_limits<int>::max();
  DataView::Data().GoldCount = -5;
  ResourceManager::SetGold(top);
  ASSERT_EQ(changes.size(), 1u);
  // The true difference, top + 5, does not fit in an int, so the announced change stops at the
  // maximum while the balance stays exact.
  EXPECT_EQ(changes[0].ChangeAmount, top);
  EXPECT_EQ(changes[0].Balance, top);
  ResourceManager::SetGold(std::numeric_limits<int>::min());
  // The same at the other end: the minimum less the maximum is held at the minimum.
  EXPECT_EQ(changes[1].ChangeAmount, std::numeric_limits<int>::min());
}

TEST_F(ResourceTest, RequestedFlightsCallBackWithTheirAmount) {
  BuildScreen();
  struct Request {
    int amount;
    glm::vec3 start;
    ResourceType type;
  };
  const std::vector<Request> requests = {
      {40, {100, 100, 0}, ResourceType::Gold},
      {40, {500, 900, 0}, ResourceType::Gold},      // starts on its target
      {30, {100, 100, 0}, ResourceType::Diamond},   // no icons of this kind: lands at once
      {0, {100, 100, 0}, ResourceType::Gold},       // nothing to fly
  };
  for (const Request& r : requests) {
    int total = 0;
    int calls = 0;
    auto send = std::make_shared<ResourceEvents::OnSend>();
    send->ResourceType = r.type;
    send->ChangeAmount = r.amount;
    send->StartPosition = r.start;
    send->TargetPosition = {500, 900, 0};
    send->Scale = 0;
    // Captures this pass's locals by reference, so the flight has to finish within the run below,
    // before they go out of scope.
    send->OnComplete = [&](int amount, ResourceType type) {
      EXPECT_EQ(type, r.type);
      total += amount;
      ++calls;
    };
    VornBus::Publish(send);
    Player::RunFor(3);
    EXPECT_EQ(total, r.amount) << "amount " << r.amount;
    // The number of calls depends on how the amount is split, so only the sum is fixed. Even an
    // amount of 0 calls back, so a requester waiting for completion is not left hanging.
    EXPECT_GE(calls, 1);
  }
  EXPECT_TRUE(landed.empty());  // requested flights leave the counter alone
}

TEST_F(ResourceTest, ViewsRegisterThemselvesAndTheirPresenters) {
  BuildScreen();
  Platform::DI::ScopeBuilder builder;
  resourceView->Register(builder);
  senderView->Register(builder);
  auto scope = builder.Build();
  // The container hands out the component already in the scene and does not make a second view.
  EXPECT_EQ(scope->Resolve<ResourceView>().get(), resourceView);
  EXPECT_EQ(scope->Resolve<ResourceSenderView>().get(), senderView);
  EXPECT_NE(scope->Resolve<ResourcePresenter>(), nullptr);
  auto presenter = scope->Resolve<ResourceSenderPresenter>();
  // The presenter is shared within the scope, while the service below is made anew for each
  // request. Both service pointers live until the comparison ends, so their addresses cannot match
  // by reuse.
  EXPECT_EQ(scope->Resolve<ResourceSenderPresenter>(), presenter);
  EXPECT_NE(scope->Resolve<ResourceSenderService>(), scope->Resolve<ResourceSenderService>());
}

}  // namespace

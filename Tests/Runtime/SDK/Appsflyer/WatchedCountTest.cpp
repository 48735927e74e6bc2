/*
 * Checks that an attribution service counts ad revenue messages in the saved data and reports each
 * fifth one to the SDK. The fixture registers and loads a scene that holds the service, messages
 * go in over the bus, and results are read from the data model and the SDK call log. Bus, data and
 * player are shared globals, so they are reset before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Sdk/CallLog.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/SDK/Appsflyer/AppsflyerService.h"

namespace {

using Platform::Player;
using Platform::Sdk::CallLog;
using Vorn::Events::AdEvents;
using Vorn::Events::VornBus;
using Vorn::SDK::Appsflyer::AppsflyerService;

class WatchedCountTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    VornBus::ResetForTests();
    Vorn::Data::DataView::Clear();
    Platform::SceneLoader::Register("Attribution", [this](Platform::Scene& scene) {
      service = scene.CreateSceneObject("Attribution")->AddComponent<AppsflyerService>();
    });
    Platform::SceneLoader::LoadScene("Attribution");
  }
  void TearDown() override {
    Player::Reset();
    VornBus::ResetForTests();
    Vorn::Data::DataView::Clear();
  }
  // The message carries a null ad record, so counting has to work without one.
  static void Revenue() { VornBus::Publish(std::make_shared<AdEvents::OnAdRevenuePaid>(nullptr)); }
  static std::vector<std::string> SentEvents() {
    std::vector<std::string> names;
    for (const auto& call : CallLog::CallsTo("Attribution")) {
      if (call.method == "SendEvent") names.push_back(call.args.at(0));
    }
    return names;
  }

  AppsflyerService* service = nullptr;
};

TEST_F(WatchedCountTest, CountsEveryRevenueFromTheSavedCountAndSendsAtEveryFifth) {
  ASSERT_NE(service, nullptr);
  Vorn::Data::DataView::Data().RVWatchedCount = 3;
  service->SetSubscriptions();
  service->SetSubscriptions();  // once, however often
  // Starting from 3, eight messages give 4 to 11, which passes 5 and 10. A second live
  // subscription would count each message twice and end at 19.
  for (int i = 0; i < 8; ++i) Revenue();
  EXPECT_EQ(Vorn::Data::DataView::Data().RVWatchedCount, 11);
  EXPECT_EQ(SentEvents(), (std::vector<std::string>{"watchedrewarded_5", "watchedrewarded_10"}));
  service->SetUnSubscriptions();
  Revenue();
  EXPECT_EQ(Vorn::Data::DataView::Data().RVWatchedCount, 11);
}

}  // namespace

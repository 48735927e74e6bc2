/*
 * Checks the static stack of game contexts. Creating a context first drops whatever stands at its
 * level or above, destroying removes a single entry, and a change that takes effect publishes the
 * resulting top once. The fixture taps the bus and keeps the published contexts, so the stack and
 * its notices are compared side by side. Building a starting stack publishes as well, so tests
 * clear that list before the step they examine.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"

using Vorn::Context::GameContext;
using Vorn::Context::VornContext;
using Vorn::Events::PublishRecord;
using Vorn::Events::VornBus;
namespace Log = Platform::Log;

namespace {

using Stack = std::vector<GameContext>;

class VornContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Player::Reset();
    Vorn::Data::DataView::Clear();
    VornBus::ResetForTests();
    VornContext::ResetForTests();
    // Set after the bus reset, which would otherwise remove it. The tap sees records of other
    // events too, so the key is checked first: any_cast throws if the payload holds another type.
    VornBus::SetTap([this](const PublishRecord& r) {
      if (r.key != "context_events.on_context_change") return;
      published.push_back(std::any_cast<GameContext>(*r.payload));
    });
  }
  void TearDown() override {
    VornBus::ResetForTests();
    VornContext::ResetForTests();
    Vorn::Data::DataView::Clear();
  }

  // Goes through CreateContext, so the list must run from lower to higher levels. A context
  // followed by one of the same level would be replaced, not kept.
  static void Fill(const Stack& contexts) {
    for (GameContext c : contexts) VornContext::CreateContext(c);
  }

  std::vector<GameContext> published;
};

TEST_F(VornContextTest, EmptyStackReadsAsNone) {
  EXPECT_EQ(VornContext::CurrentContextType(), GameContext::None);
  EXPECT_EQ(VornContext::CurrentContext(), "none");
  // None is also what a stack holding just None reports, so only the list itself shows that the
  // stack is empty.
  EXPECT_TRUE(VornContext::ActiveGameContexts().empty());
}

struct CreateCase {
  const char* name;
  Stack before;  // built by creating these in order
  GameContext created;
  Stack after;
  // The text name of the new top, which differs from the enumerator: IAPGoldPopup reads as
  // "gold_iap_popup".
  std::string currentName;
};

TEST_F(VornContextTest, CreateSetsTheContextAtItsLevelAndPublishesTheTop) {
  // A level is the number of entries kept from the bottom. ShopPanel has level 1, so over
  // MainMenu, SettingsPanel and IAPGoldPopup it keeps one entry, drops two and ends at size 2. A
  // stack shorter than the level loses nothing, so IAPGoldPopup with level 2 can land at index 1.
  const CreateCase cases[] = {
      {"level 1 over a root", {GameContext::MainMenu}, GameContext::SettingsPanel,
       {GameContext::MainMenu, GameContext::SettingsPanel}, "settings_panel"},
      {"level 2 over a panel", {GameContext::MainMenu, GameContext::SettingsPanel}, GameContext::IAPGoldPopup,
       {GameContext::MainMenu, GameContext::SettingsPanel, GameContext::IAPGoldPopup}, "gold_iap_popup"},
      {"level 1 replaces a panel and its popup",
       {GameContext::MainMenu, GameContext::SettingsPanel, GameContext::IAPGoldPopup}, GameContext::ShopPanel,
       {GameContext::MainMenu, GameContext::ShopPanel}, "shop_panel"},
      {"level 2 on a short stack removes nothing", {GameContext::MainMenu}, GameContext::IAPGoldPopup,
       {GameContext::MainMenu, GameContext::IAPGoldPopup}, "gold_iap_popup"},
      {"level 0 starts a new stack", {GameContext::MainMenu, GameContext::Transition}, GameContext::Inlevel,
       {GameContext::Inlevel}, "in_level"},
      {"the top again is popped and pushed", {GameContext::MainMenu, GameContext::Transition},
       GameContext::Transition, {GameContext::MainMenu, GameContext::Transition}, "transition"},
      {"None empties the stack first", {GameContext::MainMenu, GameContext::Transition}, GameContext::None,
       {GameContext::None}, "none"},
      {"level 1 on an empty stack", {}, GameContext::Success, {GameContext::Success}, "success_panel"},
  };
  for (const CreateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets the stack but not the bus, so the tap set in SetUp keeps recording through all the
    // cases.
    VornContext::ResetForTests();
    Fill(c.before);
    published.clear();
    Log::Capture capture;
    VornContext::CreateContext(c.created);
    EXPECT_EQ(VornContext::ActiveGameContexts(), c.after);
    EXPECT_EQ(VornContext::CurrentContext(), c.currentName);
    // One notice per creation, even where two entries were dropped to make room.
    EXPECT_EQ(published, Stack{c.created});
  }
}

TEST_F(VornContextTest, CreateLogsTheEnumeratorNameAndLevel) {
  Log::Capture capture;
  VornContext::CreateContext(GameContext::MainMenu);
  VornContext::CreateContext(GameContext::IAPEnergyLitePopup);
  EXPECT_TRUE(capture.Contains("Context Created: MainMenu at level 0"));
  // Creation logs the enumerator name and the level from the table. The popup stands at index 1
  // here, yet level 2 is logged.
  EXPECT_TRUE(capture.Contains("Context Created: IAPEnergyLitePopup at level 2"));
}

TEST_F(VornContextTest, DestroyLastPopsTheTopButNeverTheRoot) {
  Fill({GameContext::MainMenu, GameContext::Transition});
  published.clear();
  Log::Capture capture;
  VornContext::DestroyLastContext();
  EXPECT_EQ(VornContext::ActiveGameContexts(), Stack{GameContext::MainMenu});
  EXPECT_EQ(published, Stack{GameContext::MainMenu});
  // Destruction logs the text name, unlike creation, and the entry's index in the stack.
  EXPECT_TRUE(capture.Contains("Context Destroyed: transition from level 1"));

  capture.Clear();
  VornContext::DestroyLastContext();
  EXPECT_EQ(VornContext::ActiveGameContexts(), Stack{GameContext::MainMenu});
  // Still the one notice of the first call. With only the root left, the call neither pops,
  // publishes nor logs.
  EXPECT_EQ(published.size(), 1u);
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(VornContextTest, DestroyRemovesTheFirstOccurrenceWhereverItStands) {
  Fill({GameContext::MainMenu, GameContext::Transition, GameContext::IAPGoldPopup});
  published.clear();
  Log::Capture capture;
  VornContext::DestroyContext(GameContext::Transition);
  EXPECT_EQ(VornContext::ActiveGameContexts(), (Stack{GameContext::MainMenu, GameContext::IAPGoldPopup}));
  // The top is published although it is the same as before, because the removed entry stood below
  // it. The popup has moved down to index 1.
  EXPECT_EQ(published, Stack{GameContext::IAPGoldPopup});
  EXPECT_TRUE(capture.Contains("Context Destroyed: transition from level 1"));

  VornContext::DestroyContext(GameContext::ShopPanel);  // absent: nothing
  EXPECT_EQ(published.size(), 1u);
  EXPECT_EQ(VornContext::ActiveGameContexts().size(), 2u);
}

TEST_F(VornContextTest, AContextWithoutARowIsReportedAndChangesNothing) {
  Fill({GameContext::MainMenu, GameContext::SettingsPanel});
  published.clear();
  Log::Capture capture;
  EXPECT_NO_THROW(VornContext::CreateContext(GameContext::RaceStart));
  // The level has to be looked up before anything is removed, or a context without one would cost
  // the stack its panel.
  EXPECT_EQ(VornContext::ActiveGameContexts(), (Stack{GameContext::MainMenu, GameContext::SettingsPanel}));
  EXPECT_TRUE(published.empty());
  EXPECT_EQ(capture.Count(Log::Level::Error, "RaceStart"), 1);
}

}  // namespace

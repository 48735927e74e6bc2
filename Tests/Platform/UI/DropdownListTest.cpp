#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Input/Pointer.h"
#include "Platform/Input/Screen.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Dropdown.h"
#include "Platform/UI/DropdownItem.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Tests/Platform/UI/UITestSupport.h"

using namespace Platform;
using namespace Platform::UI;
using UITest::Make;

namespace {

class DropdownListTest : public UITest::Fixture {
 protected:
  static void Tap(glm::vec2 at) {
    Pointer::Tap(at);
    Player::RunFor(0.05);
  }

  // The entries of the open list, in option order.
  static std::vector<DropdownItem*> Entries(const Dropdown& dropdown) {
    std::vector<DropdownItem*> entries;
    if (SceneObject* list = dropdown.list()) {
      for (Transform* child : list->transform()->Children()) {
        if (auto* item = child->sceneObject()->Get<DropdownItem>()) entries.push_back(item);
      }
    }
    return entries;
  }

  static std::string Label(const DropdownItem* item) {
    return item->transform()->Children().at(0)->sceneObject()->Get<Text>()->text();
  }
};

// The dropdown on a panel at the top, or on a panel raised over other scenes' UI inside a canvas (as the
// developer panel is): either way the open list lies over the panel's other widgets.
class DropdownListOnAPanel : public DropdownListTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DropdownListOnAPanel, ATapOpensTheListAndATapOnAnEntryPicksItAndClosesIt) {
  RectTransform* canvas = nullptr;
  if (GetParam()) {
    canvas = CreateElement("Canvas");
    canvas->SetAnchors({0, 0}, {1, 1});
  }
  auto* panel = CreateElement("Panel", canvas);
  panel->SetSizeDelta({1080, 1920});
  panel->SetScreenPosition({540, 960});
  if (GetParam()) panel->SetDrawOrder(1);
  auto* dropdown = Make<Dropdown>("Dropdown", {300, 1500}, {400, 90}, panel);
  // A later sibling that the list lies over: it must not take the list's taps.
  auto* below = Make<Button>("Below", {300, 1200}, {600, 300}, panel);
  int belowClicks = 0;
  below->onClick().AddListener([&] { ++belowClicks; });
  dropdown->AddOptions({"English", "Turkish", "French"});
  std::vector<int> changes;
  dropdown->onValueChanged().AddListener([&](int v) { changes.push_back(v); });

  Tap(ScreenCenterOf(dropdown));
  ASSERT_TRUE(dropdown->IsExpanded());
  const auto entries = Entries(*dropdown);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(Label(entries[2]), "French");
  // Under the dropdown, first entry on top.
  EXPECT_LT(ScreenCenterOf(entries[0]).y, ScreenCenterOf(dropdown).y);
  EXPECT_GT(ScreenCenterOf(entries[0]).y, ScreenCenterOf(entries[1]).y);

  const glm::vec2 french = ScreenCenterOf(entries[2]);
  ASSERT_TRUE(below->sceneObject()->Get<RectTransform>()->DrawnScreenRect().Contains(french));
  Tap(french);
  EXPECT_EQ(changes, std::vector<int>{2});
  EXPECT_EQ(dropdown->captionText(), "French");
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->list(), nullptr);
  EXPECT_EQ(belowClicks, 0);
  // The list is gone: the same spot reaches what lies below again.
  Tap(french);
  EXPECT_EQ(belowClicks, 1);

  // A second tap on the dropdown closes the list without a choice; hiding the dropdown closes it too.
  Tap(ScreenCenterOf(dropdown));
  Tap(ScreenCenterOf(dropdown));
  EXPECT_FALSE(dropdown->IsExpanded());
  Tap(ScreenCenterOf(dropdown));
  ASSERT_NE(dropdown->list(), nullptr);
  dropdown->sceneObject()->SetActive(false);
  Player::Step();
  EXPECT_EQ(dropdown->list(), nullptr);
  EXPECT_EQ(changes, std::vector<int>{2});
}

INSTANTIATE_TEST_SUITE_P(Panels, DropdownListOnAPanel, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "RaisedInACanvas" : "AtTheTop"; });

TEST_F(DropdownListTest, AListLongerThanTheScreenStandsInColumnsAllOnScreen) {
  auto* dropdown = Make<Dropdown>("Languages", {760, 1380}, {400, 90});
  std::vector<std::string> names;
  for (int i = 0; i < 28; ++i) names.push_back("Language " + std::to_string(i));
  dropdown->AddOptions(names);
  Tap(ScreenCenterOf(dropdown));
  const auto entries = Entries(*dropdown);
  ASSERT_EQ(entries.size(), 28u);
  const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  std::vector<float> columns;
  for (const DropdownItem* entry : entries) {
    const Rect r = entry->sceneObject()->Get<RectTransform>()->DrawnScreenRect();
    EXPECT_TRUE(screen.Contains(r.min()) && screen.Contains(r.max())) << Label(entry);
    if (std::find(columns.begin(), columns.end(), r.x) == columns.end()) columns.push_back(r.x);
  }
  EXPECT_EQ(columns.size(), 2u);
  // The last entry can be tapped like the first.
  Tap(ScreenCenterOf(entries[27]));
  EXPECT_EQ(dropdown->value(), 27);
}

}  // namespace

/*
 * Checks the extra marks and words the window draws for widgets, switch pictures and overlays,
 * beyond their plain rectangles. Widgets are set up or operated through the simulated pointer and
 * keyboard, Gather() lists what would be drawn, and the helpers pick out the items of one object
 * by name. The overlay test fills a list by hand and passes it to AddOverlays.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/UI/Dropdown.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/TextEntry.h"
#include "Platform/UI/Toggle.h"
#include "Platform/Window/DrawList.h"
#include "Platform/Window/Overlays.h"
#include "Tests/Platform/UI/UITestSupport.h"

using namespace Platform;
using namespace Platform::WindowDetail;
using UITest::Make;

namespace {

class WidgetLooksTest : public UITest::Fixture {
 protected:
  // The texts drawn for `object`, in draw order.
  static std::vector<std::string> Texts(const DrawList& list, const std::string& object) {
    std::vector<std::string> texts;
    for (const UiItem& item : list.ui) {
      if (item.text && item.text->object == object) texts.push_back(item.text->text);
    }
    return texts;
  }
  // Counts the rectangles drawn for one object, so an added mark shows up as a second one.
  static int Rects(const DrawList& list, const std::string& object) {
    int n = 0;
    for (const UiItem& item : list.ui) n += item.rect && item.rect->object == object ? 1 : 0;
    return n;
  }
};

TEST_F(WidgetLooksTest, WidgetsDrawTheirStateOverTheirImage) {
  auto* toggle = Make<UI::Toggle>("Toggle", {100, 100}, {90, 90});
  auto* dropdown = Make<UI::Dropdown>("Dropdown", {500, 100}, {400, 90});
  auto* field = Make<UI::InputField>("Field", {500, 400}, {400, 90});
  dropdown->AddOptions({"English", "Thai"});
  // Options count from 0, so 1 picks "Thai".
  dropdown->SetValue(1);
  field->SetText("6");

  DrawList list = Gather();
  EXPECT_EQ(Rects(list, "Toggle"), 2) << "the box and the mark";
  EXPECT_EQ(Texts(list, "Toggle"), std::vector<std::string>{"\u2713"});
  EXPECT_EQ(Texts(list, "Dropdown"), std::vector<std::string>{"Thai  \u25BE"});
  EXPECT_EQ(Texts(list, "Field"), std::vector<std::string>{"6"});

  // The order matters: the tap gives the field the focus, the short run lets the game handle it,
  // and only then can the typed 7 reach the field. The step takes the key in before the list is
  // gathered.
  toggle->SetIsOn(false);
  Pointer::Tap(UI::ScreenCenterOf(field));
  Player::RunFor(0.05);
  UI::TextEntry::Type("7");
  Player::Step();
  list = Gather();
  EXPECT_EQ(Rects(list, "Toggle"), 1) << "off: the empty box";
  EXPECT_TRUE(Texts(list, "Toggle").empty());
  // The 7 joins the existing 6 at the end, and the caret is part of the drawn text.
  EXPECT_EQ(Texts(list, "Field"), std::vector<std::string>{"67|"}) << "a caret while edited";
  for (const UiItem& item : list.ui) {
    if (item.text) {
      EXPECT_GE(item.text->fontSize, 40) << item.text->object << ": readable in a small window";
    }
  }
}

// The settings switches swap their pictures; the window has none, so each picture carries its word.
TEST_F(WidgetLooksTest, ASwitchsPicturesSayOnAndOff) {
  auto* on = Make<UI::Image>("On", {200, 100}, {220, 120});
  on->SetSprite("switch_on");
  auto* off = Make<UI::Image>("Off", {600, 100}, {220, 120});
  off->SetSprite("switch_off");
  auto* offMark = Make<UI::Image>("OffMark", {600, 100}, {48, 48});
  offMark->SetSprite("switch_off_mark");
  auto* other = Make<UI::Image>("Balloon", {900, 100}, {100, 100});
  other->SetSprite("balloon");

  const DrawList list = Gather();
  // The word is chosen by the sprite's name, as the three switch images differ in nothing else
  // that says on or off.
  EXPECT_EQ(Texts(list, "On"), std::vector<std::string>{"ON"});
  for (const UiItem& item : list.ui) {
    if (item.text && item.text->object == "On") {
      // The knob stands at the right while on: the word keeps to the part it leaves free.
      EXPECT_FLOAT_EQ(item.text->rect.x, 90);
      // The picture is 220 wide around x 200, so its left edge is at 90. The word must end before
      // 90 + 132 = 222, the left three fifths.
      EXPECT_LT(item.text->rect.x + item.text->rect.width, 90 + 220 * 0.6f);
    }
  }
  EXPECT_EQ(Texts(list, "Off"), std::vector<std::string>{"OFF"});
  EXPECT_EQ(Rects(list, "OffMark"), 0) << "it would cover the word";
  EXPECT_TRUE(Texts(list, "OffMark").empty());
  // An ordinary sprite keeps its rectangle and gets no word.
  EXPECT_EQ(Rects(list, "Balloon"), 1);
  EXPECT_TRUE(Texts(list, "Balloon").empty());
}

TEST_F(WidgetLooksTest, OverlaysSayWhyTheGameWaitsOnTopOfEverything) {
  const glm::vec2 screen{1080, 1920};
  // `texts` are the lines expected in draw order. The 14.2 seconds left are shown as 15, rounded
  // up, and a pause hides the notice of an ad running at the same time.
  struct Case {
    const char* name;
    bool paused;
    std::optional<Sdk::Ads::AdOnScreen> ad;
    const char* object;  // null: no overlay
    std::vector<std::string> texts;
  } cases[] = {
      {"nothing", false, std::nullopt, nullptr, {}},
      {"paused", true, std::nullopt, kPauseOverlay, {"PAUSED", "Press Esc to go on"}},
      {"ad", false, Sdk::Ads::AdOnScreen{"Rewarded", 14.2}, kAdOverlay, {"AD", "The game goes on in 15 s"}},
      {"ad ending", false, Sdk::Ads::AdOnScreen{"Interstitial", 0.0}, kAdOverlay, {"AD", "The game goes on in 0 s"}},
      {"paused during an ad", true, Sdk::Ads::AdOnScreen{"Rewarded", 3}, kPauseOverlay, {"PAUSED", "Press Esc to go on"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    // A rectangle of the level is in the list first, so the overlay must be added behind it in the
    // list, which means on top of it on the screen.
    list.ui.push_back({UiRectItem{{0, 0, 10, 10}, Color::white(), "Level", "", ""}, std::nullopt});
    AddOverlays(list, screen, c.paused, c.ad);
    // With nothing to say, the list must stay as it was.
    if (!c.object) {
      EXPECT_EQ(list.ui.size(), 1u);
      continue;
    }
    // Fatal checks, because the next lines read the second item and its rectangle.
    ASSERT_GT(list.ui.size(), 1u);
    ASSERT_TRUE(list.ui[1].rect);
    EXPECT_EQ(list.ui[1].rect->rect, (UI::Rect{0, 0, 1080, 1920})) << "the dimming covers the screen";
    EXPECT_EQ(Texts(list, c.object), c.texts);
  }
}

}  // namespace

/*
 * Checks by worked numbers how a rectangle follows from anchors, pivot, size delta and the
 * parent's rectangle, with y growing upward.
 */
#include <gtest/gtest.h>

#include "Platform/Input/Screen.h"
#include "Platform/UI/RectTransform.h"
#include "Tests/Platform/UI/UITestSupport.h"

using namespace Platform;
using namespace Platform::UI;

namespace {

class LayoutTest : public UITest::Fixture {};

TEST_F(LayoutTest, RectsFollowAnchorsPivotAndParent) {
  Screen::SetSize(1000, 2000);
  auto* panel = CreateElement("Panel");
  panel->SetAnchors({0, 0}, {1, 1});  // stretched over the screen, 100 px margins
  panel->SetSizeDelta({-200, -200});
  EXPECT_EQ(panel->ScreenRect(), (Rect{100, 100, 800, 1800}));

  auto* corner = CreateElement("Corner", panel);
  corner->SetAnchors({1, 1}, {1, 1});  // top-right of the panel, hanging inside it
  corner->SetPivot({1, 1});
  corner->SetSizeDelta({50, 40});
  corner->SetAnchoredPosition({-10, -20});
  // The panel's top-right is (900, 1900); the offset puts the pivot at (890, 1880), and taking off
  // the full size gives (840, 1840).
  EXPECT_EQ(corner->ScreenRect(), (Rect{840, 1840, 50, 40}));

  auto* centred = CreateElement("Centred", panel);
  centred->SetSizeDelta({100, 100});
  centred->SetAnchoredPosition({50, 0});
  // Default anchors and pivot are central: 500 + 50 - 50 = 500 and 1000 - 50 = 950.
  EXPECT_EQ(centred->ScreenRect(), (Rect{500, 950, 100, 100}));
  EXPECT_EQ(ScreenCenterOf(centred), glm::vec2(550, 1000));

  panel->SetAnchoredPosition({0, 300});  // children follow
  EXPECT_EQ(corner->ScreenRect(), (Rect{840, 2140, 50, 40}));
  Screen::SetSize(2000, 2000);  // and the screen
  // The panel now ends at x = 1900, so 1900 - 10 - 50 = 1840.
  EXPECT_EQ(corner->ScreenRect(), (Rect{1840, 2140, 50, 40}));

  centred->SetScreenPosition({300, 400});
  EXPECT_EQ(centred->ScreenPosition(), glm::vec2(300, 400));
  EXPECT_EQ(centred->ScreenRect(), (Rect{250, 350, 100, 100}));
}

}  // namespace

// The shell's small scene widgets: the scroll and progress strips, the skin focuser, the texture
// switcher and the text-animation tags.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Render/Material.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Grid.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Game/Component/Main/OSBasedSkinChanger.h"
#include "Runtime/Game/Component/Main/ProgressUI.h"
#include "Runtime/Game/Component/Main/ScrollViewSlider.h"
#include "Runtime/Game/Component/Main/SkinFocuser.h"
#include "Runtime/Game/Level/TextAnimationSO.h"

namespace {

using namespace Vorn::Game::Component::Main;
using Platform::Player;
using Platform::SceneLoader;
namespace Log = Platform::Log;
namespace UI = Platform::UI;

class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override { Player::Reset(); }
  void TearDown() override { Player::Reset(); }
};

// The content's y is the rate times maxScrollValue, and each physics step takes the rate from the
// slide object's local y.
TEST_F(WidgetsTest, TheScrollViewFollowsTheSlideObjectsLocalHeightEveryPhysicsStep) {
  auto* content = UI::CreateElement("Content");
  auto* gridObject = SceneLoader::CreateSceneObject("Grid");
  auto* grid = gridObject->AddComponent<UI::Grid>();
  for (const char* cell : {"A", "B", "C"}) SceneLoader::CreateSceneObject(cell, gridObject->transform());
  auto* slideParent = SceneLoader::CreateSceneObject("Track");
  slideParent->transform()->SetPosition({0, 100, 0});  // the height is local: the parent's offset is not in it
  auto* slide = SceneLoader::CreateSceneObject("Slide", slideParent->transform());

  // Wired before it wakes, as the scene's saved fields are.
  auto* holder = SceneLoader::CreateSceneObject("ScrollView");
  holder->SetActive(false);
  auto* scroll = holder->AddComponent<ScrollViewSlider>();
  scroll->contentRect = content;
  scroll->grid = grid;
  scroll->slideValue = slide->transform();
  scroll->maxScrollValue = 800;
  scroll->rate = 0.25f;
  holder->SetActive(true);
  EXPECT_EQ(scroll->objectCount, 3);
  // Waking applies the saved rate, 0.25 * 800 = 200, before a physics step has read the slide
  // object, which still stands at 0.
  EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 200));

  struct Row {
    float height;
    float y;
  };
  // The rate is not clamped: -0.25 gives -200. Reading the world height instead would add the
  // parent's 100, so 0.5 would come out as 100.5 * 800 = 80400. The x and z of 7 and 3 must have
  // no effect.
  for (const Row& row : std::vector<Row>{{0.5f, 400}, {0, 0}, {1, 800}, {-0.25f, -200}}) {
    slide->transform()->SetLocalPosition({7, row.height, 3});
    // Has to be long enough to hold at least one physics step.
    Player::RunFor(0.05);
    EXPECT_FLOAT_EQ(scroll->rate, row.height);
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, row.y)) << row.height;
  }

  scroll->SetRate(0.9f);  // until the next physics step reads the slide object again
  EXPECT_FLOAT_EQ(scroll->rate, 0.9f);
  Player::RunFor(0.05);
  // The slide object has not moved since the last row, so its height replaces the rate set by
  // hand.
  EXPECT_FLOAT_EQ(scroll->rate, -0.25f);

  Log::Capture log;
  slide->transform()->SetLocalPosition({0, 0.5f, 0});
  // Reads the slide object and moves the content at once, with no physics step between, and logs
  // the rate.
  scroll->OnValidate();
  EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 400));
  EXPECT_TRUE(log.Contains("0.5"));
}

// The content's x is minValue + rate * (maxValue - minValue), and its y is set to 0, which is why
// it starts at 55.
TEST_F(WidgetsTest, TheProgressStripMapsARateOntoItsRangeAndIgnoresAMissingOne) {
  auto* content = UI::CreateElement("Content");
  auto* progress = SceneLoader::CreateSceneObject("Progress")->AddComponent<ProgressUI>();
  progress->contentRect = content;
  progress->minValue = -100;
  progress->maxValue = 300;
  progress->scrollRateByShow = {0.5f, 1.0f};
  content->SetAnchoredPosition({0, 55});

  progress->rate = 0.25f;
  progress->OnValidate();
  // -100 + 0.25 * 400 = 0.
  EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 0));

  // The argument is an index into scrollRateByShow, not a rate: entry 1 holds 1.0, the far end at
  // 300.
  progress->SetScrollRate(1);
  EXPECT_EQ(content->anchoredPosition(), glm::vec2(300, 0));
  // Below the first index, one past the last and far beyond it. Each logs one error and leaves the
  // content where it was.
  for (int index : {-1, 2, 100}) {
    Log::Capture log;
    progress->SetScrollRate(index);
    EXPECT_EQ(log.Count(Log::Level::Error), 1) << index;
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(300, 0)) << index;
  }
  // A valid index still works after the refused ones: entry 0 holds 0.5, so x = -100 + 0.5 * 400 =
  // 100.
  progress->SetScrollRate(0);
  EXPECT_EQ(content->anchoredPosition(), glm::vec2(100, 0));
}

TEST_F(WidgetsTest, TheSkinFocuserRegistersWhenItWakesAndGoClosesItsPanel) {
  auto* panel = SceneLoader::CreateSceneObject("SkinPanel");
  auto* first = SceneLoader::CreateSceneObject("First")->AddComponent<SkinFocuser>();
  EXPECT_EQ(SkinFocuser::instance.get(), first);
  auto* second = SceneLoader::CreateSceneObject("Second")->AddComponent<SkinFocuser>();
  // The latest to wake takes over the static instance, unlike the tutorial focuser, where the
  // first one stays.
  EXPECT_EQ(SkinFocuser::instance.get(), second);
  second->panel = panel;
  second->ShowSkinFocuser();
  EXPECT_TRUE(panel->activeSelf());
  second->OnGoButtonClick();
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(WidgetsTest, TheSkinChangerGivesTheMaterialThisPlatformsTexture) {
  auto material = Platform::Material::Create("Skin");
  auto ios = Platform::Texture::Create("ios");
  auto aos = Platform::Texture::Create("aos");
  auto* holder = SceneLoader::CreateSceneObject("Skin");
  // Kept inactive until the textures and the material are set, because the change is made on
  // waking and would otherwise find empty fields.
  holder->SetActive(false);
  auto* changer = holder->AddComponent<OSBasedSkinChanger>();
  changer->iosTexture = ios;
  changer->aosTexture = aos;
  changer->changeMaterial = material;
  EXPECT_EQ(material->mainTexture(), nullptr);
  holder->SetActive(true);
  // The platform the tests run on takes the aos texture; the material had none until the holder
  // woke.
  EXPECT_EQ(material->mainTexture(), aos);
}

TEST_F(WidgetsTest, TheTextAnimationAssetReadsItsTagsAndRefusesABadFile) {
  using Vorn::Game::Level::TextAnimationSO;
  Log::Capture log;
  const TextAnimationSO asset = TextAnimationSO::Load();
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
  const std::vector<std::pair<std::string, std::string>> tags{
      {asset.ScoreBoard_PreTag(), "<Bounce>"},
      {asset.ScoreBoard_PostTag(), "</Bounce>"},
      {asset.GoalTag(), "<Wave>GOOOAL!</Wave>"},
      {asset.StartTimeTag(), "<Wave>KICKOFF!</Wave>"},
      {asset.HalfTimeTag(), "<Wave>HalfTime!</Wave>"},
      {asset.EndTimeTag(), "<Wave>END GAME!</Wave>"},
      {asset.RefereeTalkTag(), "<Shake>d\xc3\xbct</Shake>"}};
  for (const auto& [read, expected] : tags) EXPECT_EQ(read, expected);

  // A key that is left out keeps its default, as the end-time tag shows, and an unknown key is
  // ignored.
  const auto edited = TextAnimationSO::FromJson(R"({"_goalTag": "<Wave>GOL!</Wave>", "other": 1})");
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->GoalTag(), "<Wave>GOL!</Wave>");
  EXPECT_EQ(edited->EndTimeTag(), "<Wave>END GAME!</Wave>");

  // The root must be an object and each tag a string. A null tag is refused too, rather than
  // treated as left out.
  for (const char* bad : {"", "[]", "{\"_goalTag\": 3}", "{\"_endTimeTag\": null}"}) {
    // Cleared for each input, so the count of one error belongs to that input alone.
    log.Clear();
    EXPECT_FALSE(TextAnimationSO::FromJson(bad)) << bad;
    EXPECT_EQ(log.Count(Log::Level::Error), 1) << bad;
  }
}

}  // namespace

/*
 * Drives the settings presenter through a view put together in code and checks what reaches the
 * saved data, the view, the log and the message bus. SetUp fills in the view first and then starts
 * the presenter on it, so each test begins with a live settings screen. Tests call the presenter's
 * handlers directly or click the switches. A language load is answered by the test itself, through
 * the callback in the recorded message, which makes the state between request and answer visible.
 * The checkbox item is tested apart from that fixture, with its own player reset before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Platform/Log/Log.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Dropdown.h"
#include "Platform/UI/Image.h"
#include "Runtime/Events/LocalizatorEvents.h"
#include "Runtime/Game/Component/Setting/CheckboxButtonItem.h"
#include "Runtime/Game/Component/Setting/SettingButton.h"
#include "Runtime/Game/Component/Setting/SettingPresenter.h"
#include "Runtime/Game/Component/Setting/SettingView.h"
#include "Tests/Runtime/Game/Menu/MenuFixture.h"

namespace VornTest {
namespace {

using Vorn::Data::DataView;
using Vorn::Events::LocalizatorEvents;
using namespace Vorn::Game::Component::Setting;
namespace Log = Platform::Log;

class SettingPresenterTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Platform::SceneObject* root = Platform::SceneLoader::CreateSceneObject("Settings");
    view = root->AddComponent<SettingView>();
    view->soundBtn = Switch("Sound");
    view->vibrateBtn = Switch("Vibration");
    view->loadingPanel = root->scene()->CreateSceneObject("Loading", root->transform());
    // Hidden at the start, so a panel found active later was shown by a language choice.
    view->loadingPanel->SetActive(false);
    view->activeSpt = "on";
    view->passiveSpt = "off";
    // The presenter works on this view by reference. The switch test finds the "on" sprite before
    // any click, so buttons, images and sprite names have to be in place before the presenter is
    // started.
    presenter = std::make_unique<SettingPresenter>(*view);
    presenter->Initialize();
  }
  // Builds one switch with the parts the presenter touches: a button to click, a background image
  // for the on or off sprite, and a child object that is active while the setting is off.
  SettingButton* Switch(const char* name) {
    Platform::SceneObject* object = Platform::SceneLoader::CreateSceneObject(name);
    object->AddComponent<Platform::UI::Button>();
    auto* item = object->AddComponent<SettingButton>();
    item->backImg = object->AddComponent<Platform::UI::Image>();
    item->notObj = object->scene()->CreateSceneObject("Off", object->transform());
    return item;
  }
  // Answers the last language load asked for.
  void AnswerLoad(bool loaded) {
    // The cast has to name the exact shared pointer type that was published; std::any_cast throws
    // on any other. Calling OnComplete plays the part of the loader, so a load stays open until a
    // test calls this.
    auto load = std::any_cast<std::shared_ptr<LocalizatorEvents::OnLoad>>(Last("LocalizatorEvents::OnLoad"));
    load->OnComplete(loaded);
  }

  // Borrowed: the component belongs to its scene object, and the presenter holds a reference to
  // the same view.
  SettingView* view = nullptr;
  std::unique_ptr<SettingPresenter> presenter;
};

TEST_F(SettingPresenterTest, APrivacyAddressThatIsNotAWebAddressIsLoggedAndNotOpened) {
  Log::Capture log;
  DataView::Data().PrivacyPolicy = "file:///data/data/vorn/GameData.vrn";
  presenter->OnPrivacyButtonClicked();
  DataView::Data().PrivacyPolicy = "";  // what a missing link reads as
  presenter->OnPrivacyButtonClicked();
  EXPECT_EQ(Platform::Device::lastOpenedURL(), "");
  // One warning for each refused click: the file address and the empty one.
  EXPECT_EQ(log.Count(Log::Level::Warning, "privacy policy address"), 2);

  DataView::Data().PrivacyPolicy = "https://vorngame.com/privacy";
  // The same handler does open a web address, so the refusals above come from the address and not
  // from a handler that never opens anything.
  presenter->OnPrivacyButtonClicked();
  EXPECT_EQ(Platform::Device::lastOpenedURL(), "https://vorngame.com/privacy");
}

TEST_F(SettingPresenterTest, ALanguageChoiceShowsTheLoadingPanelUntilItsLoadAnswersAndWaitsForIt) {
  presenter->OnDropdownButtonClicked(14);
  EXPECT_EQ(DataView::Data().Language, 14);
  EXPECT_TRUE(presenter->IsLanguageLoading());
  EXPECT_TRUE(view->loadingPanel->activeSelf());
  EXPECT_EQ(Count("LocalizatorEvents::OnLoad"), 1);

  presenter->OnDropdownButtonClicked(3);  // the first is still loading
  // The second choice is dropped, not queued: 14 stays saved, no second load is requested, and
  // index 3 has to be picked again once the first load has answered.
  EXPECT_EQ(DataView::Data().Language, 14);
  EXPECT_EQ(Count("LocalizatorEvents::OnLoad"), 1);

  AnswerLoad(false);  // a failed load ends the wait too
  EXPECT_FALSE(presenter->IsLanguageLoading());
  EXPECT_FALSE(view->loadingPanel->activeSelf());
  presenter->OnDropdownButtonClicked(3);
  EXPECT_EQ(DataView::Data().Language, 3);
  EXPECT_EQ(Count("LocalizatorEvents::OnLoad"), 2);
}

class LanguageRefusalTest : public SettingPresenterTest, public ::testing::WithParamInterface<int> {};

TEST_P(LanguageRefusalTest, AnIndexThatIsNotOneOfTheGamesLanguagesChangesNothing) {
  Log::Capture log;
  // A valid starting value away from both ends, so that an index wrongly clamped to 0 or 27 would
  // show up as a change.
  DataView::Data().Language = 7;
  presenter->OnDropdownButtonClicked(GetParam());
  EXPECT_EQ(DataView::Data().Language, 7);
  EXPECT_FALSE(presenter->IsLanguageLoading());
  EXPECT_FALSE(view->loadingPanel->activeSelf());
  EXPECT_EQ(Count("LocalizatorEvents::OnLoad"), 0);
  EXPECT_EQ(log.Count(Log::Level::Warning, "no language"), 1);
  // The last language there is still goes through.
  presenter->OnDropdownButtonClicked(SettingPresenter::LanguageCount - 1);
  // LanguageCount is 28, so its last index is 27; this also proves that the refusal before it did
  // not leave the presenter waiting for a load.
  EXPECT_EQ(DataView::Data().Language, 27);
}

// One below the first index, the first one past the end, and one far outside.
INSTANTIATE_TEST_SUITE_P(Indexes, LanguageRefusalTest, ::testing::Values(-1, 28, 1000));

TEST_F(SettingPresenterTest, SetDropdownMovesTheChoiceWithoutTellingItsListeners) {
  Platform::SceneObject* object = Platform::SceneLoader::CreateSceneObject("Languages");
  auto* dropdown = object->AddComponent<Platform::UI::Dropdown>();
  dropdown->AddOptions({"English", "Turkish", "French"});
  int told = 0;
  // Counts notifications, so a SetDropdown that went through the notifying path would leave told
  // at 1.
  dropdown->onValueChanged().AddListener([&](const int&) { ++told; });
  presenter->SetDropdown(dropdown, 2);
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(told, 0);
}

TEST_F(SettingPresenterTest, TheSwitchesFlipTheSavedStateAndShowIt) {
  auto& data = DataView::Data();
  // The flips below are only meaningful from a known start, so the test stops here unless both
  // settings are on.
  ASSERT_TRUE(data.IsSoundOpen && data.IsVibrationOpen);
  EXPECT_EQ(view->soundBtn->backImg->sprite(), "on");
  EXPECT_FALSE(view->soundBtn->notObj->activeSelf());

  ASSERT_TRUE(view->soundBtn->Btn()->Click());
  EXPECT_FALSE(data.IsSoundOpen);
  EXPECT_TRUE(data.IsVibrationOpen);
  EXPECT_EQ(view->soundBtn->backImg->sprite(), "off");
  EXPECT_TRUE(view->soundBtn->notObj->activeSelf());
  // The sound click must leave the other switch's picture alone as well as its saved value.
  EXPECT_FALSE(view->vibrateBtn->notObj->activeSelf());

  // Ends with the two settings in opposite states, vibration off and sound on, which catches
  // switches wired to the same field.
  ASSERT_TRUE(view->vibrateBtn->Btn()->Click());
  ASSERT_TRUE(view->soundBtn->Btn()->Click());
  EXPECT_TRUE(data.IsSoundOpen);
  EXPECT_FALSE(data.IsVibrationOpen);
  EXPECT_EQ(view->vibrateBtn->backImg->sprite(), "off");
  EXPECT_FALSE(view->soundBtn->notObj->activeSelf());
}

TEST(CheckboxButtonItemTest, EveryChangeSetsBothAnimatorsAndTellsTheNewState) {
  Platform::Player::Reset();
  Platform::SceneObject* object = Platform::SceneLoader::CreateSceneObject("Checkbox");
  auto* item = object->AddComponent<CheckboxButtonItem>();
  item->_animator = object->AddComponent<Platform::Animator>();
  item->_maskAnimator = object->scene()->CreateSceneObject("Mask")->AddComponent<Platform::Animator>();
  std::vector<bool> told;
  // Has to be added before Init, because Init announces its state too.
  item->onCheck.AddListener([&](const bool& state) { told.push_back(state); });

  item->Init(true);
  EXPECT_TRUE(item->_animator->GetBool("state") && item->_maskAnimator->GetBool("state"));
  item->OnCheckButtonClick();
  EXPECT_FALSE(item->_animator->GetBool("state") || item->_maskAnimator->GetBool("state"));
  EXPECT_FALSE(item->CheckState());
  item->OnCheckButtonClick();
  // The first true comes from Init, then each of the two clicks adds the flipped state.
  EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
  Platform::Player::Reset();
}

}  // namespace
}  // namespace VornTest

// The presenter of the game scene's localized texts: the change the start-up load announced before
// the presenter existed fills every registered text when it subscribes, later changes refill them,
// and a text that is gone is skipped.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/LocalizatorEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Localization/LocalizatorPresenter.h"
#include "Runtime/Game/Localization/LocalizatorService.h"

namespace {

using Platform::Async::Task;
using Vorn::Data::DataView;
using Vorn::Events::LocalizatorEvents;
using Vorn::Events::VornBus;
using Vorn::Game::Localization::LocalizatorPresenter;
using Vorn::Game::Localization::LocalizatorService;
using Vorn::Game::Localization::LocalizatorView;

// The reader handed to the service returns a task that has already finished, holding whatever
// `table` contains at that moment. A load therefore runs to its end inside the call that starts
// it, and the tests can check the texts on the next line without stepping the player.
class LocalizatorPresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Player::Reset();
    DataView::Clear();
    VornBus::ResetForTests();
    LocalizatorService::ResetTableForTests();
    service = std::make_shared<LocalizatorService>([this](const std::string&) { return Task<std::string>::FromResult(table); });

    auto* object = Platform::SceneLoader::CreateSceneObject("Texts");
    view = object->AddComponent<LocalizatorView>();
    title = Platform::SceneLoader::CreateSceneObject("Title")->AddComponent<Platform::UI::Text>();
    button = Platform::SceneLoader::CreateSceneObject("Caption")->AddComponent<Platform::UI::Text>();
    gone = Platform::SceneLoader::CreateSceneObject("Gone")->AddComponent<Platform::UI::Text>();
    sign = Platform::SceneLoader::CreateSceneObject("Sign")->AddComponent<Platform::WorldText>();
    // Rich text starts switched off on these two, so finding it on later proves that the
    // presenter's fill turned it on.
    title->SetSupportRichText(false);
    sign->SetSupportRichText(false);
    // The entry for `gone` shares id 2 with the caption and stands before it. A fill that stopped
    // at a lost text would leave the caption empty, and the null entry at the end covers a slot
    // that was never assigned.
    view->uiTextEntries = {{"Title", title, 1}, {"Gone", gone, 2}, {"Caption", button, 2}, {"Empty", nullptr, 1}};
    view->worldTextEntries = {{sign, 3, ""}};
  }
  void TearDown() override {
    // The presenter goes first: it works on a view it does not own and was given the service as
    // well.
    presenter.reset();
    service.reset();
    VornBus::ResetForTests();
    LocalizatorService::ResetTableForTests();
    Platform::Player::Reset();
    DataView::Clear();
  }

  std::string table = R"({"localizationEntries": [{"id": 0, "value": "English"}, {"id": 1, "value": "LEVEL"},
                          {"id": 2, "value": "NEXT"}, {"id": 3, "value": "EXIT"}]})";
  std::shared_ptr<LocalizatorService> service;
  std::shared_ptr<LocalizatorPresenter> presenter;
  // The scene's objects own these components; the fixture just points at them and must not delete
  // them.
  LocalizatorView* view = nullptr;
  Platform::UI::Text* title = nullptr;
  Platform::UI::Text* button = nullptr;
  Platform::UI::Text* gone = nullptr;
  Platform::WorldText* sign = nullptr;
};

TEST_F(LocalizatorPresenterTest, TheStartUpChangeFillsEveryTextWhenThePresenterSubscribes) {
  service->Initialize(nullptr);  // loads and announces before the presenter exists
  // The view keeps its pointer to this text. The flush completes the destruction before the
  // presenter looks at the entries.
  gone->sceneObject()->Destroy();
  Platform::SceneLoader::FlushDestroyed();

  // The aliasing constructor with an empty owner gives a shared_ptr that counts no references and
  // deletes nothing, so the component stays the scene's to destroy.
  presenter = std::make_shared<LocalizatorPresenter>(
      std::shared_ptr<LocalizatorView>(std::shared_ptr<void>(), view), service);
  presenter->Initialize();
  EXPECT_EQ(title->text(), "LEVEL");
  EXPECT_EQ(button->text(), "NEXT");
  EXPECT_EQ(sign->text(), "EXIT");
  EXPECT_TRUE(title->supportRichText());
  EXPECT_TRUE(sign->supportRichText());
}

TEST_F(LocalizatorPresenterTest, AReloadRefillsTheTextsAndADisposedPresenterNoLongerListens) {
  presenter = std::make_shared<LocalizatorPresenter>(
      std::shared_ptr<LocalizatorView>(std::shared_ptr<void>(), view), service);
  presenter->Initialize();
  service->Initialize(nullptr);
  EXPECT_EQ(title->text(), "LEVEL");

  // Changing the string alone shows nothing; the texts follow once the next load reads it.
  table = R"({"localizationEntries": [{"id": 0, "value": "Deutsch"}, {"id": 1, "value": "LEVEL GESCHAFFT"},
             {"id": 2, "value": "WEITER"}, {"id": 3, "value": "AUSGANG"}]})";
  VornBus::Publish(std::make_shared<LocalizatorEvents::OnLoad>());
  EXPECT_EQ(title->text(), "LEVEL GESCHAFFT");
  EXPECT_EQ(button->text(), "WEITER");
  EXPECT_EQ(sign->text(), "AUSGANG");

  presenter->Dispose();
  // This asks about the whole topic, so it holds as long as nothing but the presenter subscribes
  // to it here.
  EXPECT_FALSE(VornBus::HasSubscriber(LocalizatorEvents::ON_CHANGE));
}

}  // namespace

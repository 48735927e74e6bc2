/*
 * Runs the same tests on four kinds of video popup, each a view built by hand and joined to a
 * presenter that talks over the event bus. A tap on the bus records the requests and clicks the
 * presenter publishes and keeps the request objects. Nothing answers a request by itself, so a
 * test calls OnGet when it wants an answer, even after the presenter has been disposed or
 * destroyed. Messages travel the other way through the Countdown, VideoAmount and Resource
 * helpers. Initialize must come first, as it sends the requests.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/ButtonEvents.h"
#include "Runtime/Events/CountdownEvents.h"
#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/IAPPopup/IAPPopups.h"

namespace {

using namespace Vorn::Game::Component::IAPPopup;
using Vorn::Events::ButtonEvents;
using Vorn::Events::CountdownEvents;
using Vorn::Events::PublishRecord;
using Vorn::Events::ResourceEvents;
using Vorn::Events::TimeSpan;
using Vorn::Events::VornBus;
using Vorn::Game::Resource::ResourceType;
namespace UI = Platform::UI;

bool EndsWith(const std::string& text, const std::string& end) {
  // The size check guards the subtraction: with a shorter text the unsigned difference would wrap
  // and compare would throw out_of_range.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What distinguishes one kind from another. The order in requests matters, since it is compared as
// a whole: the gold kinds ask for the button first, the energy kinds for the resource first.
// writesCount tells whether countTxt gets the gold reward or keeps its text.
struct KindCase {
  const char* name;
  std::function<IAPVideoPopupView*(Platform::SceneObject*)> make;
  ResourceType resource;
  std::string countdownKey;
  std::string clickTopic;
  std::vector<std::string> requests;  // in order
  bool writesCount;
};

// A lite kind expects exactly what its full one does; only the component that is created differs.
// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<KindCase>& Kinds() {
  static const std::vector<KindCase> kinds = {
      {"gold", [](Platform::SceneObject* o) { return o->AddComponent<IAPGoldPopupView>(); }, ResourceType::Gold,
       "button_events.gold_claim_countdown", "button_events.on_goldvideo_click", {"button", "resource"}, true},
      {"gold lite", [](Platform::SceneObject* o) { return o->AddComponent<IAPGoldLitePopupView>(); }, ResourceType::Gold,
       "button_events.gold_claim_countdown", "button_events.on_goldvideo_click", {"button", "resource"}, true},
      {"energy", [](Platform::SceneObject* o) { return o->AddComponent<IAPEnergyPopupView>(); }, ResourceType::Energy,
       "button_events.energy_claim_countdown", "button_events.on_energyvideo_click", {"resource", "button"}, false},
      {"energy lite", [](Platform::SceneObject* o) { return o->AddComponent<IAPEnergyLitePopupView>(); },
       ResourceType::Energy, "button_events.energy_claim_countdown", "button_events.on_energyvideo_click",
       {"resource", "button"}, false},
  };
  return kinds;
}

class IAPPopupTest : public ::testing::TestWithParam<KindCase> {
 protected:
  void SetUp() override {
    Platform::Player::Reset();
    VornBus::ResetForTests();
    Vorn::Data::DataView::Clear();
    // A four-digit amount, so that the thousands separator in the expected "1.234" is tested too.
    Vorn::Data::DataView::Data().VideoGoldReward = 1234;
    // The tap is in place before a test calls Initialize, otherwise the first requests would be
    // missed. Keys are compared by their endings, which leaves out whatever qualifies the type
    // name in front.
    VornBus::SetTap([this](const PublishRecord& r) {
      if (EndsWith(r.key, "ButtonEvents::OnGetOne")) {
        requests.push_back("button");
        // any_cast needs the exact type that was stored, here a shared_ptr to the event; a
        // different one throws bad_any_cast. Holding the pointer lets the test answer later.
        buttonRequest = std::any_cast<std::shared_ptr<ButtonEvents::OnGetOne>>(*r.payload);
      } else if (EndsWith(r.key, "ResourceEvents::OnGetOne")) {
        requests.push_back("resource");
        resourceRequest = std::any_cast<std::shared_ptr<ResourceEvents::OnGetOne>>(*r.payload);
      } else if (r.key == GetParam().clickTopic || EndsWith(r.key, "video_click")) {
        // Clicks of other kinds are recorded as well, so a popup that publishes the wrong topic
        // fails the comparison instead of going unnoticed.
        clicks.push_back(r.key);
      }
    });
    auto* root = UI::CreateElement("Popup");
    view = GetParam().make(root->sceneObject());
    auto* button = UI::CreateElement("VideoButton", root);
    button->SetSizeDelta({200, 100});
    button->sceneObject()->AddComponent<UI::Image>();
    view->videoBtn = button->sceneObject()->AddComponent<UI::Button>();
    auto* text = UI::CreateElement("VideoText", root);
    text->SetSizeDelta({50, 40});
    view->vidTxt = text->sceneObject()->AddComponent<UI::Text>();
    // The word "editor" serves as a marker in the texts and sprites: wherever it is still found,
    // the presenter has written nothing.
    view->vidTxt->SetText("editor");
    view->countTxt = UI::CreateElement("Count", root)->sceneObject()->AddComponent<UI::Text>();
    view->countTxt->SetText("editor");
    view->vidObj = UI::CreateElement("VideoObject", root)->sceneObject();
    for (int i = 0; i < 2; ++i) {
      auto* image = UI::CreateElement("Icon", root)->sceneObject()->AddComponent<UI::Image>();
      image->SetSprite("editor");
      view->vidImgs.push_back(image);
    }
    // The view is a component of its scene object, which owns it, so the shared pointer gets a
    // deleter that does nothing; the default one would delete the view a second time.
    presenter = std::make_shared<IAPVideoPopupPresenter>(std::shared_ptr<IAPVideoPopupView>(view, [](auto*) {}));
  }
  void TearDown() override {
    // The presenter goes first, while the bus and the view it works with still exist.
    presenter.reset();
    VornBus::ResetForTests();
    Platform::Player::Reset();
    Vorn::Data::DataView::Clear();
  }

  // Gives the sprites of all the icons in order, so one comparison shows whether each of them was
  // changed.
  std::vector<std::string> Sprites() const {
    std::vector<std::string> names;
    for (const auto& image : view->vidImgs) names.push_back(image->sprite());
    return names;
  }
  float Width() const { return view->vidTxt->sceneObject()->Get<UI::RectTransform>()->sizeDelta().x; }
  float Height() const { return view->vidTxt->sceneObject()->Get<UI::RectTransform>()->sizeDelta().y; }
  static std::shared_ptr<const Platform::Sprite> Icon(const char* name) {
    return std::make_shared<const Platform::Sprite>(name);
  }
  void Countdown(const std::string& key, const std::string& text) {
    // The span is zero whatever the text says, so a popup that shows "04:59" must have taken it
    // from the text and not from the span.
    VornBus::Publish(CountdownEvents::ON_CHANGE, std::make_tuple(key, TimeSpan{0}, text));
  }
  // Announces a change unasked, as opposed to the answer given through a request's OnGet.
  void VideoAmount(ResourceType type, int current, const std::string& text, float width) {
    auto change = std::make_shared<ButtonEvents::OnVidAmountChange>();
    change->ResType = type;
    change->CurrentAmount = current;
    change->formattedAmount = text;
    change->sizeDeltaX = width;
    VornBus::Publish(change);
  }
  void Resource(ResourceType type, std::shared_ptr<const Platform::Sprite> icon) {
    auto shown = std::make_shared<ResourceEvents::OnSendResourceChange>();
    shown->Type = type;
    shown->IconSprite = std::move(icon);
    VornBus::Publish(shown);
  }

  IAPVideoPopupView* view = nullptr;
  std::shared_ptr<IAPVideoPopupPresenter> presenter;
  std::vector<std::string> requests;
  std::vector<std::string> clicks;
  // Strong references to the last request of each sort; they keep the callbacks callable after the
  // presenter is gone.
  std::shared_ptr<ButtonEvents::OnGetOne> buttonRequest;
  std::shared_ptr<ResourceEvents::OnGetOne> resourceRequest;
};

TEST_P(IAPPopupTest, StartAsksInItsKindsOrderAndFillsTheTextsFromTheAnswers) {
  const KindCase& kind = GetParam();
  presenter->Initialize();
  EXPECT_EQ(requests, kind.requests);
  EXPECT_EQ(view->countTxt->text(), kind.writesCount ? "1.234" : "editor");
  EXPECT_EQ(view->vidTxt->text(), "editor") << "unanswered requests leave the editor's texts";
  ASSERT_TRUE(buttonRequest && resourceRequest);
  EXPECT_EQ(buttonRequest->ResType, kind.resource);
  // Whatever the popup sells, the icon it asks for is that of the ticket.
  EXPECT_EQ(resourceRequest->Type, ResourceType::Ticket);

  buttonRequest->OnGet(0, 5, "0/5", 321.0f);
  EXPECT_EQ(view->vidTxt->text(), "0/5");
  EXPECT_FLOAT_EQ(Width(), 321.0f);
  // Only the width comes with the answer; the height of 40 set up for the text has to survive.
  EXPECT_FLOAT_EQ(Height(), 40.0f);
  // The video object is shown while the current amount is 0 and hidden once there is some, as with
  // 2 of 5 below.
  EXPECT_TRUE(view->vidObj->activeSelf());
  buttonRequest->OnGet(2, 5, "2/5", 300.0f);
  EXPECT_FALSE(view->vidObj->activeSelf());

  resourceRequest->OnGet(3, "3", nullptr);
  EXPECT_EQ(Sprites(), (std::vector<std::string>{"editor", "editor"})) << "no icon keeps the sprite";
  resourceRequest->OnGet(3, "3", Icon("ticket"));
  EXPECT_EQ(Sprites(), (std::vector<std::string>{"ticket", "ticket"}));
}

TEST_P(IAPPopupTest, MessagesOfItsOwnKindChangeItAndOthersDoNot) {
  const KindCase& kind = GetParam();
  presenter->Initialize();
  // The opposite resource, so that each kind is tested against a message meant for another one.
  const ResourceType other = kind.resource == ResourceType::Gold ? ResourceType::Energy : ResourceType::Gold;

  VideoAmount(other, 0, "other", 10);
  EXPECT_EQ(view->vidTxt->text(), "editor");
  VideoAmount(kind.resource, 0, "1/3", 99);
  EXPECT_EQ(view->vidTxt->text(), "1/3");
  EXPECT_FLOAT_EQ(Width(), 99.0f);
  EXPECT_TRUE(view->vidObj->activeSelf());

  Countdown("button_events.some_other_countdown", "09:09");
  EXPECT_EQ(view->vidTxt->text(), "1/3");
  Countdown(kind.countdownKey, "04:59");
  EXPECT_EQ(view->vidTxt->text(), "04:59");

  // Even the popup's own resource must not change the icons; they follow the ticket alone.
  Resource(ResourceType::Gold, Icon("gold"));
  Resource(ResourceType::Energy, Icon("energy"));
  EXPECT_EQ(Sprites(), (std::vector<std::string>{"editor", "editor"}));
  Resource(ResourceType::Ticket, nullptr);
  EXPECT_EQ(Sprites(), (std::vector<std::string>{"editor", "editor"}));
  Resource(ResourceType::Ticket, Icon("ticket"));
  EXPECT_EQ(Sprites(), (std::vector<std::string>{"ticket", "ticket"}));

  ASSERT_TRUE(view->videoBtn->Click());
  Platform::Player::Step();
  // Comparing the whole list also proves that one click is published exactly once.
  EXPECT_EQ(clicks, std::vector<std::string>{kind.clickTopic});
}

TEST_P(IAPPopupTest, AfterDisposeNothingOfThePopupRunsAndLateAnswersDoNothing) {
  const KindCase& kind = GetParam();
  presenter->Initialize();
  presenter->Dispose();

  VideoAmount(kind.resource, 0, "1/3", 99);
  Countdown(kind.countdownKey, "04:59");
  Resource(ResourceType::Ticket, Icon("ticket"));
  view->videoBtn->Click();
  Platform::Player::Step();
  // The requests were sent before Dispose, so their callbacks still exist and can be called
  // although the popup no longer listens.
  ASSERT_TRUE(buttonRequest && resourceRequest);
  buttonRequest->OnGet(0, 5, "late", 1.0f);
  resourceRequest->OnGet(0, "late", Icon("late"));
  EXPECT_EQ(view->vidTxt->text(), "editor");
  EXPECT_EQ(Sprites(), (std::vector<std::string>{"editor", "editor"}));
  EXPECT_TRUE(clicks.empty());

  // An answer that arrives once the presenter itself is gone does nothing either, and never throws.
  presenter.reset();
  // The callback must not rely on the presenter still being alive. The view does live on, which is
  // why its text can be read afterwards.
  EXPECT_NO_THROW(buttonRequest->OnGet(0, 5, "later", 1.0f));
  EXPECT_EQ(view->vidTxt->text(), "editor");
}

TEST_P(IAPPopupTest, AnAnswerAfterTheViewsObjectsAreGoneDoesNotThrow) {
  presenter->Initialize();
  view->vidTxt->sceneObject()->Destroy();
  view->vidObj->Destroy();
  // The step lets the destruction take effect before the answers arrive.
  Platform::Player::Step();
  ASSERT_TRUE(buttonRequest && resourceRequest);
  EXPECT_NO_THROW(buttonRequest->OnGet(0, 5, "0/5", 1.0f));
  EXPECT_NO_THROW(resourceRequest->OnGet(0, "0", Icon("ticket")));
  // The icons were not destroyed, so the answer still has to reach them even though other parts of
  // the view are missing.
  EXPECT_EQ(Sprites(), (std::vector<std::string>{"ticket", "ticket"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, IAPPopupTest, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<KindCase>& param) {
                           std::string name = param.param.name;
                           // Test names may not contain spaces, so "gold lite" becomes "goldlite".
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace

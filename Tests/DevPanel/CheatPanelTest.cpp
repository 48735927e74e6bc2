// The developer panel in the real game scene and its container (developer builds only).

#include <gtest/gtest.h>

#include <any>
#include <climits>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DevPanel/Component/Cheat/CheatView.h"
#include "DevPanel/Component/Cheat/ICheatService.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Storage/FileSystem.h"
#include "Platform/UI/DropdownItem.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/TextEntry.h"
#include "Runtime/Data/DataModelJson.h"
#include "Runtime/Data/DataService.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Game/GameInstaller.h"
#include "Scenes/SceneNames.h"
#include "Tests/Game/GameHarness.h"

namespace VornTest {
namespace {

using Vorn::Data::DataModel;
using Vorn::Data::DataView;
using Vorn::Game::Component::Cheat::CheatView;
using Vorn::Game::Component::Cheat::ICheatService;
namespace Log = Platform::Log;

// Writes the file directly, past the data service, so it must run before Launch for the game to
// find it. The stream is a temporary and closes at the end of the statement, so the text is on
// disk when the function returns.
void WriteSave(const DataModel& model) {
  std::ofstream(Platform::Storage::PersistentDataPath() + "/GameData.vrn") << Vorn::Data::WriteDataModel(model);
}

// Reads the file on disk and not DataView, so it shows what was really saved. A text that does not
// parse fails the test with the parser's message.
DataModel ReadSave() {
  std::ifstream in(Vorn::Data::DataService::FilePath());
  std::stringstream text;
  text << in.rdbuf();
  DataModel model;
  std::string error;
  EXPECT_TRUE(Vorn::Data::ReadDataModel(text.str(), model, error)) << error;
  return model;
}

// Plays the game from a chosen save file, counts button sounds and notes what the level field
// shows at start-up.
class CheatPanelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    onPublish = [this](const Vorn::Events::PublishRecord& r) {
      // The key is compared first because the payload's type depends on the event: casting another
      // event's payload to WhichSound would throw.
      if (r.key == Vorn::Events::SoundEvents::PLAY.key &&
          std::any_cast<Vorn::Game::Component::Sound::WhichSound>(*r.payload) ==
              Vorn::Game::Component::Sound::WhichSound::Button) {
        ++buttonSounds;
      }
      // Steps published while no panel exists are passed over, and once the text is stored later
      // steps leave it alone.
      if (r.key.find("BootstrapEvents::OnStep") != std::string::npos && View() && !textAtFirstShellStep) {
        textAtFirstShellStep = View()->levelInputFld->field->text();
      }
    };
  }

  /// Starts the game with `saved` as the save file and plays up to the first level load.
  void Start(const DataModel& saved) {
    // The save has to be in place before the launch, which reads it.
    WriteSave(saved);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Has("level load"); }));
    ASSERT_NE(View(), nullptr);
  }

  // Matches whole journal lines, not prefixes.
  bool Has(const std::string& line) const {
    for (const auto& l : journal) {
      if (l == line) return true;
    }
    return false;
  }

  // The argument `true` takes in inactive objects: the panel starts hidden and has to be found
  // before it is opened.
  static CheatView* View() { return Platform::SceneLoader::FindFirst<CheatView>(true); }

  // Resolved from the running game's own scope, so a test talks to the same container as the
  // panel. Null while no installer is loaded.
  static std::shared_ptr<ICheatService> Service() {
    auto* installer = Platform::SceneLoader::FindFirst<Vorn::Game::GameInstaller>();
    return installer ? installer->Scope()->Resolve<ICheatService>() : nullptr;
  }

  // Goes through the widget's place on the screen instead of calling its handler, then plays two
  // frames before the caller looks at the result.
  static void Tap(const Platform::Component* widget) {
    Platform::Pointer::Tap(Platform::UI::ScreenCenterOf(widget));
    Platform::Player::Step();
    Platform::Player::Step();
  }

  // The button is looked up beside the panel, under the same parent, so hiding the panel does not
  // hide its opener.
  static Platform::UI::Button* Opener() {
    auto* found = View()->transform()->parent()->Find("CheatPanelButton");
    return found ? found->sceneObject()->Get<Platform::UI::Button>() : nullptr;
  }

  static bool PanelShown() { return View()->sceneObject()->activeInHierarchy(); }

  // Counts from the launch on, so tests that open the panel first set it back to 0.
  int buttonSounds = 0;
  std::optional<std::string> textAtFirstShellStep;
};

// Levels are stored from 0 and shown from 1, so a saved 5 reads "6". No button sound means that
// filling the controls did not pass for a user's change.
TEST_F(CheatPanelTest, StartShowsTheSavedValuesWithoutWritingThemBack) {
  DataModel saved;
  saved.Language = 20;
  saved.IsAdActive = false;
  saved.CurrentLevel = 5;
  Start(saved);

  CheatView* view = View();
  EXPECT_EQ(view->languageDrp->dropDown->value(), 20);
  EXPECT_EQ(view->languageDrp->dropDown->captionText(), "Thai");
  EXPECT_EQ(view->languageDrp->header->text(), "Language");
  EXPECT_FALSE(view->adToggle->toogle->isOn());
  EXPECT_EQ(view->levelInputFld->field->text(), "6");
  EXPECT_EQ(buttonSounds, 0);
  EXPECT_EQ(DataView::Data().Language, 20);
  EXPECT_FALSE(DataView::Data().IsAdActive);
  // The presenter starts with the container, before the shell's start-up steps 5 and 6.
  EXPECT_EQ(textAtFirstShellStep.value_or("unset"), "6");
}

// With three options the last index is 2, so the saved 20 is shown as 2. That narrowed value must
// not find its way back into the data or the save file.
TEST_F(CheatPanelTest, AShortLanguageListLeavesTheSavedLanguageAsItIs) {
  // Registered after SetUp, this builder takes the place of the harness's one under the same name,
  // and trims the list before the panel's presenter starts.
  Platform::SceneLoader::Register(Vorn::Scenes::GameScene, [](Platform::Scene& scene) {
    Vorn::Scenes::BuildGameScene(scene);
    auto* list = Platform::SceneLoader::FindFirst<CheatView>(true)->languageDrp->dropDown.get();
    list->ClearOptions();
    list->AddOptions({"English", "Turkish", "French"});
  });
  DataModel saved;
  saved.Language = 20;
  Start(saved);

  EXPECT_EQ(View()->languageDrp->dropDown->value(), 2);  // the list shows what it can
  EXPECT_EQ(DataView::Data().Language, 20);
  EXPECT_EQ(buttonSounds, 0);
  // Pausing makes the game save, so the file read next holds what a later run would get.
  Platform::Player::SetPaused(true);
  EXPECT_EQ(ReadSave().Language, 20);
}

// Selecting entry 3 is tried both hidden and open: the first attempt leaves the language at 0, the
// second sets it to 3.
TEST_F(CheatPanelTest, TheCornerButtonOpensAndClosesThePanel) {
  Start(DataModel{});
  ASSERT_NE(Opener(), nullptr);
  EXPECT_FALSE(PanelShown());
  auto* list = View()->languageDrp->dropDown.get();
  list->Select(3);  // out of reach while hidden
  EXPECT_EQ(DataView::Data().Language, 0);

  Tap(Opener());
  EXPECT_TRUE(PanelShown());
  list->Select(3);
  EXPECT_EQ(DataView::Data().Language, 3);
  Tap(Opener());
  EXPECT_FALSE(PanelShown());
}

// The language and the ad switch each add one button sound, while typing a level adds none.
TEST_F(CheatPanelTest, EachControlWritesItsFieldWithItsSound) {
  Start(DataModel{});
  Tap(Opener());
  CheatView* view = View();

  // Drops whatever the opening tap added, so the counts below belong to the controls alone.
  buttonSounds = 0;
  view->languageDrp->dropDown->Select(27);
  EXPECT_EQ(DataView::Data().Language, 27);
  EXPECT_EQ(buttonSounds, 1);

  Tap(view->adToggle->toogle.get());
  EXPECT_FALSE(DataView::Data().IsAdActive);
  EXPECT_EQ(buttonSounds, 2);

  view->levelInputFld->field->SetText("12");  // typed: "1", then "12"
  EXPECT_EQ(DataView::Data().CurrentLevel, 11);
  EXPECT_EQ(buttonSounds, 2);  // the field plays nothing

  // Ads stay off for later runs once the game is saved.
  Platform::Player::SetPaused(true);
  // Checks the file as well as the live data, since a change held only in memory would be lost
  // with the run.
  const DataModel saved = ReadSave();
  EXPECT_FALSE(saved.IsAdActive);
  EXPECT_EQ(saved.Language, 27);
  EXPECT_EQ(saved.CurrentLevel, 11);
}

// As a tester works the panel: taps on the controls and on the open list, keys into the level field.
TEST_F(CheatPanelTest, ThePanelIsWorkedByTapsAndTyping) {
  Start(DataModel{});
  Tap(Opener());
  CheatView* view = View();
  auto* list = view->languageDrp->dropDown.get();
  Tap(list);
  ASSERT_NE(list->list(), nullptr);
  // The open list's children are in language order, so child 20 is language 20; `at` throws if the
  // list is shorter.
  auto* thai = list->list()->transform()->Children().at(20)->sceneObject()->Get<Platform::UI::DropdownItem>();
  ASSERT_NE(thai, nullptr);
  Tap(thai);
  EXPECT_EQ(DataView::Data().Language, 20);
  EXPECT_EQ(list->list(), nullptr);

  auto* field = view->levelInputFld->field.get();
  Tap(field);
  ASSERT_TRUE(field->isFocused());
  // The field starts with "1" for level 0. Backspace empties it, and "12" then stores 11.
  Platform::UI::TextEntry::Press(Platform::UI::EditKey::Backspace);
  Platform::UI::TextEntry::Type("12");
  Platform::UI::TextEntry::Press(Platform::UI::EditKey::Return);
  Platform::Player::Step();
  EXPECT_EQ(field->text(), "12");
  EXPECT_EQ(DataView::Data().CurrentLevel, 11);
  EXPECT_FALSE(field->isFocused());

  // Escape gives the field its text back, and with it the level it showed.
  Tap(field);
  // The "5" is appended to "12", giving "125" and so level 124 at once, without Return. That is
  // why Escape has to restore the level along with the text.
  Platform::UI::TextEntry::Type("5");
  Platform::Player::Step();
  EXPECT_EQ(DataView::Data().CurrentLevel, 124);
  Platform::UI::TextEntry::Press(Platform::UI::EditKey::Escape);
  Platform::Player::Step();
  EXPECT_EQ(field->text(), "12");
  EXPECT_EQ(DataView::Data().CurrentLevel, 11);

  Tap(view->adToggle->toogle.get());
  EXPECT_FALSE(DataView::Data().IsAdActive);
}

// Compares the whole model as text before and after, so a change to any written field would show,
// not just to those the panel edits.
TEST_F(CheatPanelTest, TheTestButtonOnlyLogsSuccess) {
  Start(DataModel{});
  Tap(Opener());
  const std::string before = Vorn::Data::WriteDataModel(DataView::Data());
  // Capturing starts after the panel is open, so only messages from the tap are counted.
  Log::Capture log;
  buttonSounds = 0;
  Tap(View()->showSuccessBtn->myBtn.get());
  EXPECT_EQ(log.Count(Log::Level::Info, "success"), 1);
  EXPECT_EQ(buttonSounds, 1);
  EXPECT_EQ(Vorn::Data::WriteDataModel(DataView::Data()), before);
}

// Plain digits are accepted, with leading zeros too: "0012" stores 11. Signs, spaces, fractions,
// exponents and zero leave the 5 as it was. The highest accepted text is 2147483640, seven below
// the largest int; one more is refused.
TEST_F(CheatPanelTest, TheLevelFieldAcceptsOnlyLevelNumbersTheSeasonArithmeticHolds) {
  struct Row {
    const char* text;
    int level;  // CurrentLevel after typing, starting from 5
  };
  const std::vector<Row> rows{
      {"6", 5},           {"1", 0},           {"12", 11},         {"0012", 11},
      {"", 5},            {"0", 5},           {"-3", 5},          {"+3", 5},
      {"1e3", 5},         {" 7", 5},          {"7 ", 5},          {"7a", 5},
      {"3.0", 5},         {"\xd9\xa3", 5},    {"2147483640", 2147483639},
      {"2147483641", 5},  {"2147483647", 5},  {"2147483648", 5},  {"99999999999999999999", 5},
  };
  Start(DataModel{});
  Tap(Opener());
  auto* field = View()->levelInputFld->field.get();
  for (const Row& row : rows) {
    DataView::Data().CurrentLevel = 5;
    // The silent "x" makes sure the next SetText is a real change of text, without itself reaching
    // the level.
    field->SetTextWithoutNotify("x");
    field->SetText(row.text);
    EXPECT_EQ(DataView::Data().CurrentLevel, row.level) << '"' << row.text << '"';
  }
}

// Languages run from 0 to 27. A value outside, such as 28 or -1, keeps the earlier 4 and logs one
// warning; a valid one logs none. The service is called directly because the list offers no such
// values.
TEST_F(CheatPanelTest, TheServiceRefusesLanguagesTheGameDoesNotHave) {
  Start(DataModel{});
  auto service = Service();
  ASSERT_TRUE(service);
  struct Row {
    int value;
    int saved;  // Language after the change, starting from 4
  };
  for (const Row& row : std::vector<Row>{{0, 0}, {27, 27}, {13, 13}, {28, 4}, {-1, 4}, {INT_MAX, 4}, {INT_MIN, 4}}) {
    DataView::Data().Language = 4;
    Log::Capture log;
    service->OnLanguageChange(row.value);
    EXPECT_EQ(DataView::Data().Language, row.saved) << row.value;
    EXPECT_EQ(log.Count(Log::Level::Warning), row.saved == row.value ? 0 : 1) << row.value;
  }
}

}  // namespace
}  // namespace VornTest

// The game scene's texts in the saved language, through the whole game: the start-up load fills
// them as the game scene starts, Arabic and Hebrew come out shaped and ordered on the result screens,
// and a reload asked for over the bus refills them.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Storage/FileSystem.h"
#include "Platform/Storage/Resources.h"
#include "Runtime/Data/DataModelJson.h"
#include "Runtime/Data/DataService.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/LocalizatorEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/Success/SuccessView.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/Localization/ArabicSupport.h"
#include "Runtime/Game/Localization/HebrewSupport.h"
#include "Runtime/Game/Localization/LanguageTable.h"
#include "Runtime/Game/Localization/LocalizatorService.h"
#include "Runtime/Game/Localization/LocalizatorView.h"
#include "Runtime/Game/Localization/TextIds.h"
#include "Tests/Game/GameHarness.h"

namespace VornTest {
namespace {

using Vorn::Context::GameContext;
using Vorn::Context::VornContext;
using Vorn::Events::LevelEvents;
namespace Localization = Vorn::Game::Localization;
namespace TextIds = Localization::TextIds;

/// The stored (typing-order) texts of a language's table by id.
std::map<int, std::string> StoredTexts(int language) {
  std::map<int, std::string> texts;
  const auto text = Platform::Resources::LoadText("Localization/" + Localization::LanguageResourceName(language));
  if (!text) return texts;
  for (const auto& entry : Localization::LocalizatorService::Parse(*text).localizationEntries) {
    texts[entry.id] = entry.value;
  }
  return texts;
}

class LocalizedTextsTest : public GameTest {
 protected:
  /// Starts the game with `language` saved, and plays the first level to the success screen.
  void StartWonPlay(int language) {
    Vorn::Data::DataModel saved;
    saved.Language = language;
    ASSERT_TRUE(Platform::Storage::WriteAllText(Vorn::Data::DataService::FilePath(), Vorn::Data::WriteDataModel(saved)));
    Launch();
    ASSERT_TRUE(RunUntil([] { return Level() && VornContext::CurrentContextType() == GameContext::Inlevel; }));
    view = Platform::SceneLoader::FindFirst<Localization::LocalizatorView>(true);
    auto* success = Platform::SceneLoader::FindFirst<Vorn::Game::Component::Success::SuccessView>(true);
    ASSERT_TRUE(view && success);
    Level()->Finish(LevelEvents::GameResult::Success);
    ASSERT_TRUE(RunUntil([&] { return Shown(success->nextBtn); }));
  }

  /// What the scene's text bound to `id` shows (the first one, when several share it).
  std::string Shows(int id) const {
    for (const auto& entry : view->uiTextEntries) {
      if (entry.id == id && entry.textHolder) return entry.textHolder->text();
    }
    ADD_FAILURE() << "no text bound to id " << id;
    return {};
  }

  Localization::LocalizatorView* view = nullptr;
};

struct LanguageCase {
  const char* name;
  int language;
  std::string (*fix)(const std::string&);
};

std::string AsStored(const std::string& text) { return text; }

class ResultScreenLanguageTest : public LocalizedTextsTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ResultScreenLanguageTest, TheSuccessScreenShowsTheSavedLanguageInDisplayOrder) {
  const LanguageCase& c = GetParam();
  StartWonPlay(c.language);
  const auto stored = StoredTexts(c.language);
  for (int id : {TextIds::LevelCompleted, TextIds::Survivors, TextIds::ClaimMultiplied, TextIds::NoThanks}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Shows(id), c.fix(stored.at(id)));
    if (c.fix != &AsStored) {
      EXPECT_NE(Shows(id), stored.at(id)) << "shown in typing order";
    }
  }
  EXPECT_EQ(Vorn::Data::DataView::Data().Language, c.language);
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultScreenLanguageTest,
                         ::testing::Values(LanguageCase{"Arabic", 14, &Localization::ArabicSupport::Fix},
                                           LanguageCase{"Hebrew", 26, &Localization::HebrewSupport::Fix},
                                           LanguageCase{"French", 2, &AsStored}),
                         [](const ::testing::TestParamInfo<LanguageCase>& row) { return std::string(row.param.name); });

TEST_F(LocalizedTextsTest, AReloadRequestRefillsTheScreensTexts) {
  StartWonPlay(0);
  EXPECT_EQ(Shows(TextIds::LevelCompleted), StoredTexts(0).at(TextIds::LevelCompleted));

  Vorn::Data::DataView::Data().Language = 3;
  bool answered = false;
  auto request = std::make_shared<Vorn::Events::LocalizatorEvents::OnLoad>();
  request->OnComplete = [&answered](bool ok) { answered = ok; };
  Vorn::Events::VornBus::Publish(request);
  ASSERT_TRUE(RunUntil([&] { return answered; }, 2));

  const auto spanish = StoredTexts(3);
  EXPECT_EQ(Shows(TextIds::LevelCompleted), spanish.at(TextIds::LevelCompleted));
  EXPECT_EQ(Shows(TextIds::Replay), spanish.at(TextIds::Replay));
  EXPECT_EQ(Shows(TextIds::NoInternet), spanish.at(TextIds::NoInternet));
  // The menu's, the settings popup's and the no-ads strip's captions follow the language too.
  for (int id : {TextIds::Settings, TextIds::Sound, TextIds::Vibration, TextIds::PrivacyPolicy,
                 TextIds::RestorePurchases, TextIds::RemoveAds}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Shows(id), spanish.at(id));
  }
}

}  // namespace
}  // namespace VornTest

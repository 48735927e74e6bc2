// The editor's level list is read through the checked data reader: a list that does not fit is one
// error line naming the field, and no level is taken from it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Log/Log.h"
#include "Platform/Storage/FileSystem.h"
#include "Platform/Storage/Resources.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Game/Level/LevelList.h"

namespace {

namespace Log = Platform::Log;
using Vorn::Game::Level::LevelData;
using Vorn::Game::Level::LoadLevelList;

// Points the resource root at a scratch folder inside the persistent data path, so each test
// supplies its own LevelList.json.
class LevelListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Vorn::Data::DataView::Clear();
    // Saved before SetRoot replaces it, since TearDown has nothing else to restore from.
    oldRoot = Platform::Resources::Root();
    root = std::filesystem::path(Platform::Storage::PersistentDataPath()) / "resources";
    std::filesystem::create_directories(root / "Levels");
    Platform::Resources::SetRoot(root.string());
  }
  void TearDown() override {
    // Restored before the folder is deleted, so the root does not point at a missing directory.
    Platform::Resources::SetRoot(oldRoot);
    std::filesystem::remove_all(root);
  }
  // A failed ASSERT returns from this helper only; the calling test carries on and then fails on
  // its own checks.
  void Write(const std::string& text) const {
    ASSERT_TRUE(Platform::Storage::WriteAllText((root / "Levels" / "LevelList.json").string(), text));
  }

  std::string oldRoot;
  std::filesystem::path root;
};

// Index 3 stands before index 0 in the text and must stay there, so the loader may not sort by
// index.
TEST_F(LevelListTest, ReadsTheLevelsInOrder) {
  Write(R"({"levels": [{"index": 3, "sceneName": "DuckPond"}, {"index": 0, "sceneName": "RedGreenLight"}]})");
  const std::vector<LevelData> levels = LoadLevelList();
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].index, 3);
  EXPECT_EQ(levels[0].sceneName, "DuckPond");
  EXPECT_EQ(levels[1].index, 0);
  EXPECT_EQ(levels[1].sceneName, "RedGreenLight");
}

TEST_F(LevelListTest, AnEntryThatDoesNotFitIsOneLineNamingItsFieldAndNoLevel) {
  struct Case {
    const char* name;
    std::string text;
    std::string field;  // what the error line names
  };
  // In BoolIndex the first entry is valid, yet the result must still be empty: one bad entry
  // rejects the whole list. 4294967296 is 2 to the power 32, which would become 0 if cut to 32
  // bits and so pass for a real index.
  const Case cases[] = {
      {"BoolIndex", R"({"levels": [{"index": 0, "sceneName": "A"}, {"index": true, "sceneName": "B"}]})",
       "levels[1].index"},
      {"FractionIndex", R"({"levels": [{"index": 1.5, "sceneName": "A"}]})", "levels[0].index"},
      {"IndexBeyondAnInt", R"({"levels": [{"index": 4294967296, "sceneName": "A"}]})", "levels[0].index"},
      {"NumericSceneName", R"({"levels": [{"index": 0, "sceneName": 7}]})", "levels[0].sceneName"},
      {"MissingSceneName", R"({"levels": [{"index": 0}]})", "levels[0].sceneName"},
      {"LevelsNotAList", R"({"levels": {"index": 0}})", "levels"},
      {"NotJson", R"({"levels": [)", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.text);
    // Created after the write and once per case, so the count of one covers this load alone.
    Log::Capture log;
    EXPECT_TRUE(LoadLevelList().empty());
    // Stops here when no line was logged, because the failure messages below read Lines()[0].
    ASSERT_EQ(log.Count(Log::Level::Error), 1);
    EXPECT_EQ(log.Count(Log::Level::Error, "Levels/LevelList: "), 1) << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains(c.field)) << log.Lines()[0].text;
  }
}

}  // namespace

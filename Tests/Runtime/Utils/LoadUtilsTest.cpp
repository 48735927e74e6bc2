#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Async/Worker.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Storage/FileSystem.h"
#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/LoadUtils.h"
#include "Runtime/Data/DataView.h"

using namespace Vorn::Utils;
using Platform::Player;
namespace Log = Platform::Log;
namespace fs = std::filesystem;

namespace {

struct TestProduct {
  std::string id;
  int price = 0;
};
void from_json(const nlohmann::json& j, TestProduct& p) {
  j.at("id").get_to(p.id);
  j.at("price").get_to(p.price);
}

class LoadUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    Vorn::Data::DataView::Clear();
    dir = fs::temp_directory_path() / ("vorn_load_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "Localization");
    fs::create_directories(dir / "Products/Active");
    fs::create_directories(dir / "Products/Empty");
    oldRoot = Platform::Resources::Root();
    Platform::Resources::SetRoot(dir.string());
  }
  void TearDown() override {
    Platform::Worker::WaitIdle();
    Player::Reset();
    Platform::Resources::SetRoot(oldRoot);
    Vorn::Data::DataView::Clear();
    fs::remove_all(dir);
  }
  void Write(const std::string& relative, const std::string& text) {
    Platform::Storage::WriteAllText((dir / relative).string(), text);
  }
  // Lets the worker finish and the next frame hand its result back.
  void Settle() {
    Platform::Worker::WaitIdle();
    Player::Step();
  }

  fs::path dir;
  std::string oldRoot;
};

TEST_F(LoadUtilsTest, TextFileIsReadOffTheMainThreadAndHandedBackAtTheNextFrame) {
  Write("save.vrn", "{\"Gold\":5}");
  auto text = LoadUtils::LoadTextFileAsync((dir / "save.vrn").string());
  Platform::Worker::WaitIdle();
  EXPECT_TRUE(text.IsPending());
  Player::Step();
  EXPECT_EQ(text.Result(), "{\"Gold\":5}");
}

TEST_F(LoadUtilsTest, MissingTextFileIsLoggedOnceAndFails) {
  Log::Capture log;
  auto text = LoadUtils::LoadTextFileAsync((dir / "absent.vrn").string());
  Settle();
  EXPECT_TRUE(text.IsFaulted());
  EXPECT_THROW(text.Result(), FileNotFoundError);
  EXPECT_EQ(log.Count(Log::Level::Error, "DebugError [Vorn] Error reading file: "), 1);
  EXPECT_TRUE(log.Contains("absent.vrn"));
}

TEST_F(LoadUtilsTest, LanguageTableComesFromTheLocalizationResources) {
  Write("Localization/00English.json", "{\"hello\":\"Hello\"}");
  auto table = LoadUtils::LoadJsonFromResourcesAsync("00English");
  Player::Step();
  EXPECT_EQ(table.Result(), "{\"hello\":\"Hello\"}");
}

TEST_F(LoadUtilsTest, MissingLanguageTableFailsWithItsNameAfterLogging) {
  Log::Capture log;
  auto table = LoadUtils::LoadJsonFromResourcesAsync("99Klingon");
  Player::Step();
  const std::string message = "JSON file not found in Resources/Localization: 99Klingon";
  try {
    table.Result();
    ADD_FAILURE() << "expected a failure";
  } catch (const FileNotFoundError& e) {
    EXPECT_EQ(e.what(), message);
  }
  EXPECT_EQ(log.Count(Log::Level::Error, "DebugError [Vorn] Error reading file: " + message), 1);
}

TEST_F(LoadUtilsTest, ProductsUnderAFolderLoadOnTheMainThreadAsSharedAssets) {
  Write("Products/Active/gold.json", R"({"id":"gold","price":3})");
  Write("Products/Active/noads.json", R"({"id":"noads","price":5})");
  std::vector<std::shared_ptr<TestProduct>> first;
  std::vector<std::shared_ptr<TestProduct>> empty{nullptr};
  bool completed = false;
  LoadUtils::LoadProductAsync<TestProduct>("Products/Active")
      .Subscribe([&](const auto& list) { first = list; }, {}, [&] { completed = true; });
  LoadUtils::LoadProductAsync<TestProduct>("Products/Empty").Subscribe([&](const auto& list) { empty = list; });
  EXPECT_FALSE(completed);
  Player::Step();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]->id, "gold");
  EXPECT_EQ(first[1]->price, 5);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(empty.empty());

  std::shared_ptr<TestProduct> single;
  LoadUtils::LoadSingleProductAsync<TestProduct>("Products/Active/gold").Subscribe([&](const auto& p) { single = p; });
  Player::Step();
  EXPECT_EQ(single, first[0]);
}

TEST_F(LoadUtilsTest, ReadTextFileNotifiesTheTextOrTheErrorWithoutLogging) {
  Write("notes.txt", "line");
  std::vector<std::string> heard;
  auto listen = [&](const std::string& path) {
    LoadUtils::ReadTextFileAsync(path).Subscribe([&](const std::string& t) { heard.push_back("text " + t); },
                                                 [&](const Platform::Rx::Error&) { heard.push_back("error"); },
                                                 [&] { heard.push_back("completed"); });
  };
  Log::Capture log;
  listen((dir / "notes.txt").string());
  listen((dir / "absent.txt").string());
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"text line", "completed", "error"}));
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace

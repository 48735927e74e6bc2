// The league page as the game scene builds it: the first list and its file, the reading of the file in
// both its forms and whatever junk it holds, the rows around the player, and the write at quit.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Storage/FileSystem.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Game/Component/Leaderboard/LeadItem.h"
#include "Runtime/Game/Component/Leaderboard/LeadManager.h"
#include "Runtime/Game/Component/Leaderboard/LeadSetter.h"
#include "Runtime/Game/Component/Leaderboard/Nicknames.h"
#include "Scenes/LeaguePage.h"

namespace {

using Platform::Player;
using Platform::SceneLoader;
using Vorn::Data::DataView;
using namespace Vorn::Game::Component::Leaderboard;

std::string LeagueFile() { return Platform::Storage::Combine(Platform::Storage::PersistentDataPath(), "LeadData.txt"); }

// A row without the text field reads as empty instead of dereferencing a null pointer.
std::string Name(LeadItem* row) { return row->nickTxt ? row->nickTxt->text() : ""; }
std::string Number(LeadItem* row) { return row->lineNumTxt ? row->lineNumTxt->text() : ""; }

class LeaguePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    DataView::Clear();
    // With no file and cleared data, a test starts as a first launch unless it calls Given.
    Platform::Storage::Delete(LeagueFile());
    asset = Nicknames::Split(*Nicknames::Load());
    Register();
  }
  // Separate from SetUp because a test that resets the player halfway has to register the scene
  // again before it can load it.
  static void Register() {
    SceneLoader::Register("League", [](Platform::Scene& scene) {
      Vorn::Scenes::BuildLeaguePage(scene, Platform::UI::CreateElement(scene, "Canvas"));
    });
  }
  void TearDown() override {
    Player::Reset();
    DataView::Clear();
    Platform::Storage::Delete(LeagueFile());
  }

  /// Loads the page (its manager is enabled as the scene wakes).
  void Open() {
    SceneLoader::LoadScene("League");
    manager = SceneLoader::FindFirst<LeadManager>();
    setter = SceneLoader::FindFirst<LeadSetter>();
    // A failing ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(manager && setter);
  }
  /// Disables and enables the page again, as showing it a second time does.
  void Reopen() {
    manager->sceneObject()->SetActive(false);
    manager->sceneObject()->SetActive(true);
  }
  std::vector<LeadItem*> Rows() const {
    std::vector<LeadItem*> rows;
    for (const auto& row : setter->LeadPool()) rows.push_back(row.get());
    return rows;
  }
  // Prepares a later launch, so it has to run before Open. The flag makes the manager read the
  // file instead of making a new list. The rank counts from 0: 2 stands for third place.
  void Given(const std::string& fileText, int rank) {
    ASSERT_TRUE(Platform::Storage::WriteAllText(LeagueFile(), fileText));
    DataView::Data().LeadDataCreated = true;
    DataView::Data().LigSiram = rank;
  }

  std::vector<std::string> asset;
  // Both point into the loaded scene, so they are good only until the next reset and are looked up
  // anew by Open.
  LeadManager* manager = nullptr;
  LeadSetter* setter = nullptr;
};

TEST(NicknamesAsset, HoldsEnoughDistinctNamesForTheWholeLeague) {
  const auto names = Nicknames::Split(*Nicknames::Load());
  const std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_GE(names.size(), 456U);
  // A set drops duplicates, so equal sizes mean that no name occurs twice. The search for a row's
  // name in the shuffled list below depends on this.
  EXPECT_EQ(distinct.size(), names.size());
  EXPECT_EQ(distinct.count(""), 0U);
  // A '#' separates the fields of a record in the league file, so a name containing one would be
  // read back as a record.
  for (const auto& name : names) EXPECT_EQ(name.find_first_of("#\r\n"), std::string::npos) << name;
}

TEST_F(LeaguePageTest, FirstLaunchMakesTheListAndItsFileAndLeavesTheRowsAsBuilt) {
  Open();
  EXPECT_EQ(DataView::Data().LigSiram, 456);
  EXPECT_TRUE(DataView::Data().LeadDataCreated);
  const auto text = Platform::Storage::ReadAllText(LeagueFile());
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, manager->LigData());
  const auto names = Nicknames::Split(*text);
  // The first list holds only as many names as the page has rows, not the whole league.
  EXPECT_EQ(names.size(), static_cast<size_t>(Vorn::Scenes::kLeagueRows));
  for (const auto& name : names) EXPECT_NE(std::find(asset.begin(), asset.end(), name), asset.end()) << name;
  for (auto* row : Rows()) {
    EXPECT_EQ(Name(row), "");
    EXPECT_EQ(Number(row), "");
  }
}

TEST_F(LeaguePageTest, FarDownTheLeagueRowsShowARunOfNamesAroundThePlayersOwnRow) {
  Open();  // the first launch
  // The first enabling only makes the list and leaves the rows empty; it takes a second one to
  // fill them.
  Reopen();
  const auto rows = Rows();
  const auto& shuffled = manager->SplittedNicknames();
  // Names are shuffled, so the run is located by its first name and then has to continue in the
  // same order.
  const auto start = std::find(shuffled.begin(), shuffled.end(), Name(rows[0]));
  ASSERT_NE(start, shuffled.end());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Number(rows[i]), std::to_string(451 + i));
    EXPECT_EQ(Name(rows[i]), *(start + static_cast<long>(i)));
    EXPECT_FALSE(rows[i]->IsYou());
    // The fourth row would carry number 454, the player's own. It is hidden, and the player's row
    // takes its number and its position.
    EXPECT_EQ(rows[i]->sceneObject()->activeSelf(), i != 3);
  }
  auto* you = setter->youLeadItem.get();
  EXPECT_EQ(Number(you), "454");
  EXPECT_EQ(Name(you), "YOU");
  EXPECT_EQ(you->RectTra()->anchoredPosition(), rows[3]->RectTra()->anchoredPosition());
  EXPECT_FLOAT_EQ(rows[3]->RectTra()->anchoredPosition().y, 0.0f);
  // Rows are 120 apart, so the first stands three of them above the middle: 3 * 120 = 360.
  EXPECT_FLOAT_EQ(rows[0]->RectTra()->anchoredPosition().y, 360.0f);
}

struct ReadCase {
  const char* name;
  std::string file;
  std::vector<std::string> slots;  // the names read, one per entry
};

class LeagueFileReadTest : public LeaguePageTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(LeagueFileReadTest, ReadsBothFormsAndKeepsTheFileAsItWasAtQuit) {
  const ReadCase& c = GetParam();
  Given(c.file, 2);
  Open();
  std::vector<std::string> slots;
  for (const auto& score : manager->LeadScores()) slots.push_back(score.nickName);
  EXPECT_EQ(slots, c.slots);

  // Rank 3 (index 2) among the rows: the rows above and below take the names read, in order; a slot
  // without a name takes one of the asset's.
  const auto rows = Rows();
  EXPECT_EQ(Number(setter->youLeadItem.get()), "3");
  std::vector<std::string> expected;
  for (size_t k = 0; expected.size() < rows.size() - 1; ++k) {
    // The substitute name comes from the same index as the empty slot. For "ann" followed by an
    // empty slot, the second name is SplittedNicknames()[1], not [0]. One name fewer than there
    // are rows is needed, since the player's place takes none.
    expected.push_back(k < c.slots.size() && !c.slots[k].empty() ? c.slots[k] : manager->SplittedNicknames()[k]);
  }
  for (size_t i = 0, k = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Number(rows[i]), std::to_string(i + 1));
    // The index k stands still at the player's place, so the row at i = 3 shows expected[2] and no
    // name is skipped.
    if (i != 2) {
      EXPECT_EQ(Name(rows[i]), expected[k++]);
    }
  }

  Player::Quit();
  // The text goes back byte for byte, whatever could be made of it when it was read.
  EXPECT_EQ(Platform::Storage::ReadAllText(LeagueFile()), c.file);
}

// The length is given because the literal starts with a NUL, at which the usual constructor would
// stop and yield an empty string.
const std::string kJunk = std::string("\0\xff\xfe", 3) + ",,,#,##,###";

// An entry without '#' is a name itself; in a record the third field is the name, and anything
// after it is ignored. A record with fewer than three fields ends the reading, yet the remaining
// slots still exist, empty. Slots follow the commas, so "ann,,,bo," has five, and an empty file
// has one.
INSTANTIATE_TEST_SUITE_P(
    Forms, LeagueFileReadTest,
    ::testing::Values(ReadCase{"BareNames", "ann,bo,cyd", {"ann", "bo", "cyd"}},
                      ReadCase{"HashRecords", "1#12#ann,2#7#bo", {"ann", "bo"}},
                      ReadCase{"Mixed", "ann,x#y#bo#extra", {"ann", "bo"}},
                      ReadCase{"ShortRecordEndsTheReading", "1#1#ann,broken#entry,3#3#cyd", {"ann", "", ""}},
                      ReadCase{"EmptyEntries", "ann,,,bo,", {"ann", "", "", "bo", ""}},
                      ReadCase{"EmptyFile", "", {""}},
                      ReadCase{"Junk", kJunk, {std::string("\0\xff\xfe", 3), "", "", "", "", ""}}),
    [](const ::testing::TestParamInfo<ReadCase>& p) { return std::string(p.param.name); });

TEST_F(LeaguePageTest, AFileUpToTheBoundIsReadWholeAndALargerOneIsRefusedAndLeftAsItIs) {
  struct Case {
    const char* name;
    size_t size;
    bool read;
  };
  for (const Case c : {Case{"at the bound", LeadManager::kMaxFileBytes, true},
                       Case{"one byte more", LeadManager::kMaxFileBytes + 1, false}}) {
    SCOPED_TRACE(c.name);
    // Each pass needs the state of a new test, so the fixture is taken down and set up again by
    // hand; the same is done in the other loops over cases.
    TearDown();
    SetUp();
    std::string file;
    for (int i = 0; file.size() < c.size; ++i) file += "r#" + std::to_string(i) + "#n" + std::to_string(i) + ",";
    // The loop ends at or beyond the wanted size, so this cuts the text to the exact byte,
    // possibly in the middle of the last record.
    file.resize(c.size, ',');
    Given(file, 456);
    Platform::Log::Capture log;
    Open();
    EXPECT_EQ(log.Count(Platform::Log::Level::Warning, "League: cannot read"), c.read ? 0 : 1);
    // A refused file leaves the list empty, and with an empty list nothing is written at quit,
    // which keeps the file intact.
    EXPECT_EQ(manager->LigData().size(), c.read ? file.size() : 0);
    if (c.read) {
      EXPECT_EQ(manager->LeadScores()[10].nickName, "n10");
    }
    Player::Quit();
    EXPECT_EQ(Platform::Storage::ReadAllText(LeagueFile()), file);
  }
}

// Keeps opening both ends of a pipe until stopped, so that whoever waits on it is let go and the test
// fails instead of hanging.
class PipeRelease {
 public:
  // A blocking open of a pipe waits until its other end is opened too. O_NONBLOCK keeps this
  // thread from waiting itself: opening for reading succeeds at once, and opening for writing
  // fails when there is no reader, hence the check of fd.
  explicit PipeRelease(std::string path)
      : thread([this, path = std::move(path)] {
          while (!stop) {
            for (const int mode : {O_RDONLY, O_WRONLY}) {
              const int fd = ::open(path.c_str(), mode | O_NONBLOCK);
              if (fd >= 0) ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  ~PipeRelease() {
    // The flag has to be set before the join, or the loop would never end. Destroying a thread
    // that is still joinable would terminate the program.
    stop = true;
    thread.join();
  }

 private:
  // Declared before the thread because members are initialised in this order, and the thread reads
  // the flag as soon as it starts.
  std::atomic<bool> stop{false};
  std::thread thread;
};

TEST_F(LeaguePageTest, WhatIsNotARegularFileIsRefusedAtOnceWithOneLineAndLeftAsItIs) {
  namespace fs = std::filesystem;
  enum class Kind { Pipe, LinkToADevice, Folder };
  for (const Kind kind : {Kind::Pipe, Kind::LinkToADevice, Kind::Folder}) {
    SCOPED_TRACE(static_cast<int>(kind));
    TearDown();
    SetUp();
    const std::string path = LeagueFile();
    if (kind == Kind::Pipe) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
    // A device stands for every one, the endless ones too: none is a regular file.
    if (kind == Kind::LinkToADevice) fs::create_symlink("/dev/null", path);
    if (kind == Kind::Folder) fs::create_directory(path);
    // symlink_status looks at the link itself instead of following it, so a link replaced by a
    // plain file would be noticed.
    const auto before = fs::symlink_status(path).type();
    // Set directly rather than through Given, which would write a file at the path being tested.
    DataView::Data().LeadDataCreated = true;
    DataView::Data().LigSiram = 456;
    Platform::Log::Capture log;
    {
      // The release runs only while the page is opened, the moment at which a read of the pipe
      // could hang.
      const PipeRelease release(path);
      Open();
    }
    EXPECT_EQ(log.Count(Platform::Log::Level::Warning, "League: cannot read"), 1);
    EXPECT_EQ(log.Count(Platform::Log::Level::Error), 0);
    EXPECT_EQ(manager->LigData(), "");
    EXPECT_FALSE(Name(Rows()[0]).empty()) << "the rows take the asset's names";
    Player::Quit();
    EXPECT_EQ(fs::symlink_status(path).type(), before);
    fs::remove_all(path);
  }
}

TEST_F(LeaguePageTest, AFileOfEmptyEntriesKeepsOnlyTheSlotsTheRowsCanShow) {
  Given(std::string(LeadManager::kMaxFileBytes, ','), 456);
  Open();
  EXPECT_EQ(manager->LigData().size(), LeadManager::kMaxFileBytes);
  // That many commas make one entry more than there are bytes, so the number of slots has to be
  // bounded separately from the size of the file.
  EXPECT_EQ(manager->LeadScores().size(), static_cast<size_t>(LeadManager::kStartRank));
  for (const auto& score : manager->LeadScores()) EXPECT_EQ(score.nickName, "");
}

TEST_F(LeaguePageTest, ALinkAtTheFilesPlaceIsReplacedAndNothingIsMadeOrChangedWhereItPoints) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs going on at the same time from touching each
  // other's file.
  const fs::path outside = fs::path(Platform::Storage::PersistentDataPath()).parent_path() /
                           ("outside-the-data-folder-" + std::to_string(::getpid()));
  struct Case {
    const char* name;
    std::optional<std::string> target;  // the text of the file the link points at; none: it points nowhere
    bool created;                       // LeadDataCreated
  };
  for (const Case& c : {Case{"to nothing, first launch", std::nullopt, false},
                        Case{"to nothing, later launch", std::nullopt, true},
                        Case{"to a file outside, first launch", std::string("ann,bo"), false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    fs::remove(outside);
    if (c.target) {
      ASSERT_TRUE(Platform::Storage::WriteAllTextAtomic(outside.string(), *c.target));
    }
    fs::create_symlink(outside, LeagueFile());
    DataView::Data().LeadDataCreated = c.created;
    DataView::Data().LigSiram = 456;
    Open();
    Player::Quit();
    // One comparison covers both outcomes: no file may have appeared where there was none, and an
    // existing one must still read "ann,bo".
    EXPECT_EQ(Platform::Storage::ReadAllText(outside.string()), c.target) << "the place the link points at";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(LeagueFile()))) << "a file of the data folder";
    fs::remove(outside);
  }
}

TEST_F(LeaguePageTest, AtQuitTheFileIsWrittenAtItsFullPathOnlyWhenThePageHoldsSomething) {
  // Nothing read and nothing made: the file that went away meanwhile is not written back empty.
  Given("", 456);
  Open();
  // The file is removed while the page is open, so finding it after the quit would mean that the
  // empty list had been written.
  ASSERT_TRUE(Platform::Storage::Delete(LeagueFile()));
  Player::Quit();
  EXPECT_FALSE(Platform::Storage::Exists(LeagueFile()));

  // A data folder given as a relative path still gives the file a full one.
  Player::Reset();
  DataView::Clear();
  Register();
  const std::string folder = Platform::Storage::PersistentDataPath();
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  // Cleared data makes this a first launch, so a list is made and there is something to write at
  // quit.
  Platform::Storage::SetPersistentDataPath("relative-data");
  Open();
  const std::string path = manager->FilePath();
  EXPECT_TRUE(std::filesystem::path(path).is_absolute()) << path;
  EXPECT_EQ(std::filesystem::path(path), std::filesystem::path(folder) / "relative-data" / "LeadData.txt");
  const std::string list = manager->LigData();
  ASSERT_FALSE(list.empty());
  std::filesystem::current_path(cwd);  // the app may move; the file stays where it was first put
  // Different content is put there first; otherwise an unchanged file would look the same as one
  // written at quit.
  ASSERT_TRUE(Platform::Storage::WriteAllText(path, "changed meanwhile"));
  Player::Quit();
  EXPECT_EQ(Platform::Storage::ReadAllText(path), list);
  std::filesystem::remove_all(std::filesystem::path(folder) / "relative-data");
  // The data path is shared by all tests, so the original one is restored.
  Platform::Storage::SetPersistentDataPath(folder);
}

TEST_F(LeaguePageTest, TheRankRiseMovesThePlayerUpAndRenumbersTheRows) {
  Open();
  Reopen();
  setter->Init(false, 0.5f);
  const int rank = DataView::Data().LigSiram;
  // Half of a draw from [90, 110), rounded.
  EXPECT_GE(456 - rank, 45);
  // A draw of 90 gives 45, and one just under 110 rounds to 55, so the new rank lies between 401
  // and 411.
  EXPECT_LE(456 - rank, 55);
  EXPECT_EQ(setter->ResultLineNum(), rank);
  EXPECT_FALSE(setter->IlkBeste());
  auto* you = setter->youLeadItem.get();
  // The rank counts from 0 and the number shown from 1.
  EXPECT_EQ(Number(you), std::to_string(rank + 1));
  EXPECT_FLOAT_EQ(you->transform()->localScale().x, 1.06f);
  const auto rows = Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    // The row at i = 5 has the number rank + 1, the same as the player's, and its height is 600 -
    // 5 * 120 = 0, the middle of the page.
    const long long number = rank + static_cast<long long>(i) - 4;
    EXPECT_EQ(Number(rows[i]), std::to_string(number));
    // Wrapped takes the row's number as a position in the shuffled names.
    EXPECT_EQ(Name(rows[i]), Nicknames::Wrapped(manager->SplittedNicknames(), number));
    EXPECT_FLOAT_EQ(rows[i]->RectTra()->anchoredPosition().y, 600.0f - 120.0f * static_cast<float>(i));
  }

  // Near the top the rise ends at the first place at most, and the page is laid out again.
  DataView::Data().LigSiram = 10;
  setter->Init(false, 1.0f);
  // The smallest draw at the full factor is 90, far more than the 10 places left, so the rank has
  // to stop at 0.
  EXPECT_EQ(DataView::Data().LigSiram, 0);
  EXPECT_EQ(Number(you), "1");
  // At the top the player's own row stands in for the first one, which is therefore hidden.
  EXPECT_FALSE(rows[0]->sceneObject()->activeSelf());
}

}  // namespace

/*
 * Runs the data service's load and save paths against real files in one temporary folder and
 * checks what ends up on disk, in the shared DataView and in the log. The fixture empties the
 * folder, the main-thread queue and the view, then a test arranges the save file, loads it and
 * triggers saves through OnClose, FocusData or SaveData. A load answers once the worker is idle
 * and the main-thread queue has been drained, so a test that holds back that step looks at a load
 * still under way. Storage hooks imitate read and flush failures and are global, so they are reset
 * after each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "Platform/Async/MainThread.h"
#include "Platform/Async/Worker.h"
#include "Platform/Log/Log.h"
#include "Platform/Storage/FileSystem.h"
#include "Runtime/Data/DataModelJson.h"
#include "Platform/Device/Device.h"
#include "Runtime/Data/DataPresenter.h"
#include "Runtime/Events/SessionEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Data/DataService.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Data/RemoteSecrets.h"
#include "Runtime/Data/SecretSettings.h"

namespace Vorn::Data {
namespace {

namespace fs = std::filesystem;
namespace Storage = Platform::Storage;

// One data folder for the whole run (the save path is computed once per process), removed at exit.
const std::string& DataFolder() {
  // Sets the persistent path as a side effect of its construction, so the first call of
  // DataFolder() has to come before anything asks for the save path.
  struct Folder {
    Folder() {
      // mkdtemp replaces the six X characters in place, which is why it gets a writable string and
      // not a literal.
      std::string pattern = (fs::temp_directory_path() / "vorn-data-XXXXXX").string();
      path = mkdtemp(pattern.data());
      Storage::SetPersistentDataPath(path);
    }
    ~Folder() {
      // The error_code overload keeps a failed removal from throwing out of a destructor at
      // process exit.
      std::error_code ec;
      fs::remove_all(path, ec);
    }
    std::string path;
  };
  static const Folder folder;
  return folder.path;
}

// A missing file reads as the text "<missing>", so a comparison fails with a readable message
// instead of touching an empty optional.
std::string ReadFile(const std::string& path) { return Storage::ReadAllText(path).value_or("<missing>"); }

class DataServiceTest : public ::testing::Test {
 protected:
  // Also called by hand inside the table loops, to give each row an empty folder and a fresh view.
  // It does not touch the storage hooks.
  void SetUp() override {
    // Guards the wipe on the next line: if the save path had been computed before the folder was
    // set, it would lie elsewhere and the tests would work on files that are not cleaned up.
    ASSERT_EQ(fs::path(path).parent_path(), fs::path(folder));
    for (const auto& entry : fs::directory_iterator(DataFolder())) fs::remove_all(entry.path());
    // Drops callbacks still queued from an earlier test, which could refer to a fixture that no
    // longer exists.
    Platform::MainThread::Clear();
    DataView::Clear();
  }

  void TearDown() override {
    // Done here and not just at the end of a test body, because a failed ASSERT leaves the body
    // early and would pass the hook on to the next test.
    Storage::SetHooksForTests({});
    DataView::Clear();
  }

  // Starts the load and lets it run to its end; returns every answer the callback got.
  std::vector<bool> Load(DataService& service) {
    answers.clear();
    // Appends instead of storing one bool, so a callback that runs twice shows up as two elements
    // and fails the comparison with a one-element vector.
    service.Initialize([this](bool ok) { answers.push_back(ok); });
    Finish();
    return answers;
  }

  // The worker has to finish first, because what it queues for the main thread would be missed by
  // a drain that ran earlier.
  static void Finish() {
    Platform::Worker::WaitIdle();
    Platform::MainThread::Drain();
  }

  // Members are initialised in declaration order, and DataFolder() sets the path that FilePath()
  // builds on, so this member may not move below the next two.
  const std::string folder = DataFolder();  // first, so the save path lies in it
  const std::string path = DataService::FilePath();
  const std::string badPath = DataService::BadFilePath();
  std::vector<bool> answers;
};

TEST_F(DataServiceTest, FirstLaunchWritesDefaultsAndSaveWritesTheModel) {
  DataView::Data().GoldCount = 5;  // changed before the load: a first launch starts from defaults
  DataService service;
  EXPECT_EQ(Load(service), std::vector<bool>{true});
  // Compares the exact text, so the default file has to be what WriteDataModel gives for an
  // untouched model.
  EXPECT_EQ(ReadFile(path), WriteDataModel(DataModel{}));
  EXPECT_EQ(DataView::Data(), DataModel{});

  DataView::Data().CurrentLevel = 3;
  service.OnClose();
  DataModel read;
  std::string error;
  ASSERT_TRUE(ReadDataModel(ReadFile(path), read, error)) << error;
  EXPECT_EQ(read.CurrentLevel, 3);
  // The save goes through a ".tmp" file beside the target, which must be gone once the save is
  // complete.
  EXPECT_FALSE(Storage::Exists(path + ".tmp"));
}

// Each row writes one text as the save file and loads it. A good text replaces the model; a bad
// one must leave the model in memory alone, answer false once and move the file to badPath.
TEST_F(DataServiceTest, LoadTable) {
  DataModel good;
  good.CurrentLevel = 7;
  good.LevelStates[0] = true;
  const std::string goodText = WriteDataModel(good);

  struct Case {
    const char* name;
    std::string text;
    bool ok;
  };
  // The number rows sit outside what the fields can hold: 99999999999 is above the 32-bit limit of
  // 2147483647, and 1e999 is above even the double limit of about 1.8e308. NaN is no JSON value at
  // all. The nested row opens 100000 arrays, so a parser that recurses without a limit would
  // exhaust the stack instead of returning an error.
  const Case cases[] = {
      {"good", goodText, true},
      {"bad json", "{ not json", false},
      {"wrong type", R"({"CurrentLevel": "seven"})", false},
      {"int out of range", R"({"GoldCount": 99999999999})", false},
      {"nan", R"({"AdsTime": NaN})", false},
      {"float overflow", R"({"AdsTime": 1e999})", false},
      {"truncated", goodText.substr(0, goodText.size() / 2), false},
      {"empty", "", false},
      {"deeply nested", R"({"LevelOrder": )" + std::string(100000, '[') + std::string(100000, ']') + "}", false},
  };
  for (const auto& c : cases) {
    SetUp();
    ASSERT_TRUE(Storage::WriteAllText(path, c.text));
    // A marker that differs from the defaults and from the file, so a load that resets or half
    // fills the model is noticed.
    DataView::Data().GoldCount = 42;
    const auto before = DataView::Shared();
    // Created inside the loop, so the counts below cover this row alone.
    Platform::Log::Capture log;

    DataService service;
    EXPECT_EQ(Load(service), std::vector<bool>{c.ok}) << c.name;
    if (c.ok) {
      EXPECT_EQ(DataView::Data(), good) << c.name;
      EXPECT_EQ(log.Count(Platform::Log::Level::Error), 0) << c.name;
      continue;
    }
    EXPECT_EQ(DataView::Shared(), before) << c.name;
    EXPECT_EQ(DataView::Data().GoldCount, 42) << c.name;
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "DebugError [Vorn] Failed to read file: "), 1) << c.name;
    // The unreadable file is set aside, and the next save leaves it there.
    EXPECT_EQ(ReadFile(badPath), c.text) << c.name;
    EXPECT_FALSE(Storage::Exists(path)) << c.name;
    // With the bad file out of the way saving is allowed again, and it writes the model still in
    // memory, hence the 42 read back below.
    service.OnClose();
    EXPECT_EQ(ReadFile(badPath), c.text) << c.name;
    DataModel saved;
    std::string error;
    EXPECT_TRUE(ReadDataModel(ReadFile(path), saved, error)) << c.name << error;
    EXPECT_EQ(saved.GoldCount, 42) << c.name;
  }
}

TEST_F(DataServiceTest, UnreadableFileThatCannotBeSetAsideIsNeverOverwritten) {
  ASSERT_TRUE(Storage::WriteAllText(path, "garbage"));
  // A file cannot be renamed onto a folder that has something in it, so the unreadable save has to
  // stay at its own path.
  fs::create_directories(fs::path(badPath) / "occupied");  // the move aside fails
  DataService service;
  EXPECT_EQ(Load(service), std::vector<bool>{false});
  EXPECT_FALSE(DataService::SaveData()) << "a purchase's save is refused as well";
  service.OnClose();
  // Gaining focus can re-arm the save for a later pause, so the second OnClose checks that this
  // does not lift the refusal.
  service.FocusData(true);
  service.OnClose();
  EXPECT_EQ(ReadFile(path), "garbage");
}

TEST_F(DataServiceTest, DefaultFileThatCannotBeWrittenAnswersFalseOnce) {
  // The load takes the first-launch route here and fails while writing the defaults, as the
  // "Failed to write file" error below shows.
  fs::create_directories(fs::path(path) / "occupied");  // a folder where the file should go
  DataView::Data().GoldCount = 42;
  Platform::Log::Capture log;
  DataService service;
  EXPECT_EQ(Load(service), std::vector<bool>{false});
  EXPECT_EQ(DataView::Data().GoldCount, 42);
  EXPECT_EQ(log.Count(Platform::Log::Level::Error, "Failed to write file: "), 1);
  // Called directly and not through Load(), which would clear the answers: the list must still
  // hold the single false from the first attempt.
  service.LoadData();
  Finish();
  EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(DataServiceTest, NoSaveBeforeTheLoadHasEnded) {
  DataModel saved;
  saved.CurrentLevel = 7;
  const std::string text = WriteDataModel(saved);
  ASSERT_TRUE(Storage::WriteAllText(path, text));

  DataService service;
  service.Initialize([this](bool ok) { answers.push_back(ok); });
  // Finish() has not run, so the loaded model has not arrived. A save at this point would replace
  // level 7 on disk with the defaults in memory.
  service.OnClose();  // paused while the file is still being read
  EXPECT_FALSE(DataService::SaveData());
  EXPECT_EQ(ReadFile(path), text);
  Finish();
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(DataView::Data().CurrentLevel, 7);
  // The refused saves are not made up for after the load either; the file keeps its text.
  EXPECT_EQ(ReadFile(path), text);

  // Focus notifications before the start-up do not stop its load either.
  SetUp();
  ASSERT_TRUE(Storage::WriteAllText(path, text));
  DataService early;
  early.OnClose();
  early.FocusData(true);
  // Load() clears the answers first, so the true from the first half of the test is not counted
  // here.
  EXPECT_EQ(Load(early), std::vector<bool>{true});
  EXPECT_EQ(DataView::Data().CurrentLevel, 7);
}

// Each step is an app notification: P+ paused, P- resumed, F+ focus gained, F- focus lost.
TEST_F(DataServiceTest, PauseAndFocusTable) {
  struct Case {
    const char* steps;
    int saves, ends, starts;
  };
  // In "P+ P+" the second pause neither saves nor ends a session, since nothing resumed in
  // between. In "P+ P- P+" the resume starts a session and re-arms the save, giving 2 saves, 2
  // ends and 1 start. In "P+ F+ P+" the focus starts a session, so there are 2 ends, but the save
  // stays spent and the count is 1.
  const Case cases[] = {
      {"F+", 0, 0, 0},
      {"P+ P+", 1, 1, 0},
      {"F- P+", 1, 1, 0},
      {"P+ P- P+", 2, 2, 1},
      {"F+ P+ F+ P+", 2, 2, 1},
      {"F+ F- F+ F-", 2, 2, 1},
      {"P+ F+ P+", 1, 2, 1},  // the first focus of a launch does not re-arm the save
      {"F+ F- P+ P- F+ F- P+", 2, 2, 1},
  };
  for (const auto& c : cases) {
    SetUp();
    DataService service;
    // Without a finished load the pauses below would be refused their saves.
    ASSERT_EQ(Load(service), std::vector<bool>{true});
    int ends = 0, starts = 0, saves = 0;
    // Clears events stored while nobody listened, which the first subscriber would otherwise
    // receive and count. It also drops the handlers of the previous row, whose captured counters
    // are gone.
    Events::VornBus::ResetForTests();
    Events::VornBus::Subscribe<Events::SessionEvents::OnSessionStart>(Events::HandlerId::Unique(),
                                                                      [&starts](const auto&) { ++starts; });
    Events::VornBus::Subscribe<Events::SessionEvents::OnSessionEnd>(Events::HandlerId::Unique(),
                                                                    [&ends](const auto&) { ++ends; });
    DataPresenter presenter;
    presenter.Construct(service);
    presenter.Start();

    std::istringstream steps(c.steps);
    for (std::string step; steps >> step;) {
      // Removing the file before the step means that its presence afterwards proves this very step
      // wrote it. The check needs no Finish(), because the save is done by the time the call
      // returns.
      Storage::Delete(path);
      if (step == "P+") presenter.OnAppPause(true);
      if (step == "P-") presenter.OnAppPause(false);
      if (step == "F+") presenter.OnAppFocus(true);
      if (step == "F-") presenter.OnAppFocus(false);
      if (Storage::Exists(path)) ++saves;
    }
    EXPECT_EQ(saves, c.saves) << c.steps;
    EXPECT_EQ(ends, c.ends) << c.steps;
    EXPECT_EQ(starts, c.starts) << c.steps;
  }
}

TEST_F(DataServiceTest, SavedFileHoldsNoSecrets) {
  DataService service;
  ASSERT_EQ(Load(service), std::vector<bool>{true});
  DataView::Data().AmplituteApiKey = "remote-key-value";
  service.OnClose();
  const std::string text = ReadFile(path);
  // The field stays in the file with a null value, so the key name can be found but its content
  // cannot.
  EXPECT_NE(text.find("\"AmplituteApiKey\": null,"), std::string::npos);
  for (const std::string& secret : {SecretSettings::Get().AmplituteApiKey, SecretSettings::Get().CheatPassword,
                                    std::string("remote-key-value")}) {
    // An empty string is found at position 0 of any text, so the next check would fail without
    // telling anything about secrets.
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
}

TEST_F(DataServiceTest, OnlyTheFirstUnreadableFileIsSetAside) {
  ASSERT_TRUE(Storage::WriteAllText(path, "the player's own file, damaged"));
  {
    // Ends without a save, so after its load the bad file sits at badPath and nothing is left at
    // path.
    DataService first;
    EXPECT_EQ(Load(first), std::vector<bool>{false});
  }
  // The next launch finds another unreadable file: the first copy stays as it was.
  ASSERT_TRUE(Storage::WriteAllText(path, "a second bad file"));
  Platform::Log::Capture log;
  DataService second;
  EXPECT_EQ(Load(second), std::vector<bool>{false});
  EXPECT_EQ(ReadFile(badPath), "the player's own file, damaged");
  EXPECT_EQ(log.Count(Platform::Log::Level::Error, "set aside earlier"), 1);
  // The place for set-aside files is taken, yet saving is still allowed: the second bad file is
  // replaced by a readable one while the first copy stays.
  second.OnClose();
  DataModel saved;
  std::string error;
  EXPECT_TRUE(ReadDataModel(ReadFile(path), saved, error)) << error;
  EXPECT_EQ(ReadFile(badPath), "the player's own file, damaged");
}

TEST_F(DataServiceTest, AReadErrorLeavesTheFileInPlaceAndNeverOverwritesIt) {
  DataModel player;
  player.GoldCount = 900;
  const std::string text = WriteDataModel(player);
  ASSERT_TRUE(Storage::WriteAllText(path, text));
  // The file itself is intact and just the read fails. The service must tell this from broken
  // content: it neither sets the file aside nor saves over it, as the 900 gold in it may be
  // readable next time.
  Storage::SetHooksForTests({.sync = {}, .readError = [](const std::string&) { return "Input/output error"; }});
  Platform::Log::Capture log;
  DataService service;
  EXPECT_EQ(Load(service), std::vector<bool>{false});
  EXPECT_EQ(log.Count(Platform::Log::Level::Error, "Error reading file: "), 1);
  EXPECT_FALSE(Storage::Exists(badPath));
  EXPECT_FALSE(DataService::SaveData()) << "a purchase's save is refused as well";
  service.OnClose();
  service.FocusData(true);
  service.OnClose();
  // The hook has to come off before the check, because ReadFile goes through the same Storage
  // layer.
  Storage::SetHooksForTests({});
  EXPECT_EQ(ReadFile(path), text);
}

// The two analytics keys never enter the save file, yet their remote values reach the next run.
TEST_F(DataServiceTest, RemoteValuesOfTheSecretFieldsCarryOverInAnOwnerOnlyFile) {
  {
    DataService first;
    ASSERT_EQ(Load(first), std::vector<bool>{true});
    EXPECT_EQ(DataView::Data().AmplituteApiKey, SecretSettings::Get().AmplituteApiKey);
    // An empty string is a real remote value, not the absence of one: the next run must show it
    // instead of going back to the built-in key.
    DataView::Data().AmplituteApiKey = "";
    ASSERT_TRUE(RemoteSecrets::Store("AmplituteApiKey", ""));
    DataView::Data().AmplituteSecretKey = "remote-secret";
    ASSERT_TRUE(RemoteSecrets::Store("AmplituteSecretKey", "remote-secret"));
    first.OnClose();
  }
  // The word struct is required, because the function stat hides the type of the same name.
  struct stat info {};
  ASSERT_EQ(::stat(RemoteSecrets::FilePath().c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type; 0600 is read and write for the
  // owner and nothing for group or others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadFile(path).find("remote-secret"), std::string::npos);

  // Emptied so that the values below can come from the files alone and not from the model the
  // first run left in memory.
  DataView::Clear();
  DataService next;
  ASSERT_EQ(Load(next), std::vector<bool>{true});
  EXPECT_EQ(DataView::Data().AmplituteApiKey, "");
  EXPECT_EQ(DataView::Data().AmplituteSecretKey, "remote-secret");
  // No remote value was stored for this field, so it still comes from the built-in settings.
  EXPECT_EQ(DataView::Data().CheatPassword, SecretSettings::Get().CheatPassword);

  Platform::Log::Capture log;
  // GoldCount is an ordinary save field, so the store refuses it and logs one error.
  EXPECT_FALSE(RemoteSecrets::Store("GoldCount", "1"));
  EXPECT_EQ(log.Count(Platform::Log::Level::Error), 1);
}

// Counts the entries Linux lists for this process. The listing itself holds a descriptor open, but
// it does so in both calls and cancels out in the comparison.
int OpenDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

TEST_F(DataServiceTest, AFailedFlushClosesItsFileAndKeepsTheOldOne) {
  ASSERT_TRUE(Storage::WriteAllTextAtomic(path, "old"));
  // Imitates a failing fsync: the result is -1 and the reason is left in errno.
  Storage::SetHooksForTests({.sync = [](int, const std::string&) {
    errno = EIO;
    return -1;
  }, .readError = {}});
  const int before = OpenDescriptors();
  // Repeated so that a descriptor leaked per failure would add up to 3 more than before.
  for (int i = 0; i < 3; ++i) {
    std::string error;
    EXPECT_FALSE(Storage::WriteAllTextAtomic(path, "new", &error));
    EXPECT_NE(error.find("Could not flush"), std::string::npos) << error;
  }
  EXPECT_EQ(OpenDescriptors(), before);
  Storage::SetHooksForTests({});
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_FALSE(Storage::Exists(path + ".tmp"));
}

TEST_F(DataServiceTest, ASaveFlushesTheFileThenItsFolder) {
  std::vector<std::string> synced;
  Storage::SetHooksForTests({.sync = [&](int fd, const std::string& what) {
    synced.push_back(what);
    // Records the call and still does the real flush, so the save runs its normal course.
    return ::fsync(fd);
  }, .readError = {}});
  DataService service;
  ASSERT_EQ(Load(service), std::vector<bool>{true});
  // The first launch has already saved the defaults and been recorded, so the list is emptied to
  // see the OnClose save alone.
  synced.clear();
  service.OnClose();
  // The content is flushed under its temporary name before the rename, so the final name never
  // points at unwritten data. The folder follows because a rename is durable once the directory is
  // flushed.
  EXPECT_EQ(synced, (std::vector<std::string>{path + ".tmp", fs::path(path).parent_path().string()}));
}

}  // namespace
}  // namespace Vorn::Data

namespace Vorn::Data {
namespace {

// Runs without the fixture, so it compares with whatever FilePath() gives in this process and
// checks just the file name in it.
TEST(DataServiceTools, OpenDataOpensTheSaveFileAddress) {
  DataService::OpenData();
  EXPECT_EQ(Platform::Device::lastOpenedURL(), "file://" + DataService::FilePath());
  EXPECT_NE(DataService::FilePath().find("GameData.vrn"), std::string::npos);
}

}  // namespace
}  // namespace Vorn::Data

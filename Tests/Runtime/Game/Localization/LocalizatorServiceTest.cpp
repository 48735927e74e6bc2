// The language service with its table reads under the test's control: which table a load asks for,
// what a finished, failed or overtaken load leaves behind, and what Localize returns afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Async/CompletionSource.h"
#include "Platform/Device/Device.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/LocalizatorEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Localization/ArabicSupport.h"
#include "Runtime/Game/Localization/LocalizatorService.h"
#include "Runtime/Utils/LoadUtils.h"

namespace {

using Platform::Async::CompletionSource;
using Vorn::Data::DataView;
using Vorn::Events::LocalizatorEvents;
using Vorn::Events::VornBus;
using Vorn::Game::Localization::LocalizatorService;
namespace Log = Platform::Log;

using Entries = std::vector<std::pair<int, std::string>>;

// Writes the entries as a JSON array, which keeps their order and any repeated id. {{5, "Five"}}
// becomes {"localizationEntries":[{"id":5,"value":"Five"}]}. Going through the library also
// escapes quotes in a value.
std::string TableText(const Entries& entries) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [id, value] : entries) list.push_back({{"id", id}, {"value", value}});
  return nlohmann::json{{"localizationEntries", list}}.dump();
}

/// The flags a callback was answered with.
struct Answers {
  // Each answer is appended, so comparing with a one-element vector checks both the flag and that
  // the callback ran exactly once.
  std::vector<bool> flags;
  // The callback keeps a pointer to this object, which must stay alive and in place until the load
  // has answered.
  std::function<void(bool)> Callback() {
    return [this](bool ok) { flags.push_back(ok); };
  }
};

// Each load leaves its table name in `requested` and an open read in `reads`, and nothing proceeds
// until the test ends that read. `reads.back()` is thus the load started last. The loaded table is
// static and outlives a service, which is why it is reset both before and after a test.
class LocalizatorServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Player::Reset();
    DataView::Clear();
    DataView::Data().IsLoggerEnabled = true;
    VornBus::ResetForTests();
    Platform::Device::Reset();
    LocalizatorService::ResetTableForTests();
    // Counting through the tap leaves the topic without a subscriber of the fixture's own.
    VornBus::SetTap([this](const Vorn::Events::PublishRecord& r) {
      if (r.key == LocalizatorEvents::ON_CHANGE.key) ++changes;
    });
    service = MakeService();
  }
  void TearDown() override {
    service.reset();
    for (const auto& read : reads) read.TrySetCanceled();  // a read left pending would keep its continuation
    VornBus::ResetForTests();
    LocalizatorService::ResetTableForTests();
    Platform::Device::Reset();
    DataView::Clear();
  }

  /// A service whose reads are ended by the test through `reads`.
  std::shared_ptr<LocalizatorService> MakeService() {
    return std::make_shared<LocalizatorService>([this](const std::string& name) {
      requested.push_back(name);
      reads.emplace_back();
      return reads.back().task();
    });
  }

  /// Asks for a reload as the settings panel does.
  static void RequestReload(std::function<void(bool)> callback) {
    // The callback has to be in the message before it is published, because the load starts, and
    // may even end, during Publish. An empty callback is allowed.
    auto message = std::make_shared<LocalizatorEvents::OnLoad>();
    message->OnComplete = std::move(callback);
    VornBus::Publish(message);
  }

  /// Starts the service and lets its first read end with `entries`.
  void LoadFirst(const Entries& entries) {
    // Initialize must come first, since `reads` is empty until it asks for a table. The check on
    // `changes` expects no earlier announcement, so call this once, before other loads. A failed
    // ASSERT here leaves just this helper, not the calling test.
    service->Initialize(nullptr);
    reads.back().TrySetResult(TableText(entries));
    ASSERT_EQ(changes, 1);
  }

  std::shared_ptr<LocalizatorService> service;
  std::vector<std::string> requested;
  std::vector<CompletionSource<std::string>> reads;
  int changes = 0;
};

// `saved` is the stored language index, with -1 for no choice yet. Only in that case does the
// device code decide, and `savedAfter` then differs from `saved`.
struct ChoiceCase {
  const char* name;
  int saved;
  const char* deviceCode;
  const char* resource;
  int savedAfter;
};

TEST_F(LocalizatorServiceTest, EachLoadReadsTheTableOfTheSavedOrDeviceLanguage) {
  // The number in a resource name is not reliably the language index: 7 reads 05Russian, 5 reads
  // 06Korean and 6 reads 07Japanese, while 18 and 26 match. The index 40 falls back to the English
  // table but stays stored as 40.
  const std::vector<ChoiceCase> cases = {
      {"saved Russian", 7, "eng", "05Russian", 7},
      {"saved Korean", 5, "eng", "06Korean", 5},
      {"saved Japanese", 6, "eng", "07Japanese", 6},
      {"saved Indonesian", 18, "eng", "18Indonesia", 18},
      {"saved Hebrew", 26, "eng", "26Hebrew", 26},
      {"out of range", 40, "rus", "00English", 40},
      {"saved English beats the device", 0, "rus", "00English", 0},
      {"device Russian", -1, "rus", "05Russian", 7},
      {"device Indonesian as ind", -1, "ind", "18Indonesia", 18},
      {"device Indonesian as jav", -1, "jav", "18Indonesia", 18},
      {"device Azerbaijani", -1, "aze", "27Azerice", 27},
      {"unknown device language", -1, "xyz", "00English", 0},
  };
  // The start-up load takes the first place in `requested`; the rows then add one request each.
  service->Initialize(nullptr);
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    DataView::Data().Language = c.saved;
    Platform::Device::SetInterfaceLanguageCode(c.deviceCode);
    RequestReload(nullptr);
    // Row i has made i + 1 reloads on top of the start-up load, so the first row expects 2 names.
    // The subtraction works because `c` refers to the element inside the vector.
    ASSERT_EQ(requested.size(), static_cast<size_t>(&c - cases.data()) + 2);
    EXPECT_EQ(requested.back(), c.resource);
    // The read is still open here, so a language taken from the device is stored when the load
    // starts, not when it succeeds.
    EXPECT_EQ(DataView::Data().Language, c.savedAfter);
  }
}

TEST_F(LocalizatorServiceTest, ALoadedTableAnswersOnceAndIsAnnounced) {
  Log::Capture log;
  Answers startup;
  service->Initialize(startup.Callback());
  EXPECT_TRUE(startup.flags.empty()) << "answered before the read ended";
  EXPECT_EQ(changes, 0);

  // The first entry is not id 0, and id 7 appears twice.
  reads[0].TrySetResult(TableText({{5, "Five"}, {0, "Zero"}, {7, "Seven"}, {7, "Seven again"}}));
  EXPECT_EQ(startup.flags, std::vector<bool>{true});
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(log.Contains("Localization data fetched!"));
  // Id 0 is answered by position: the table does hold {0, "Zero"}, yet {5, "Five"} stands first
  // and wins.
  EXPECT_EQ(LocalizatorService::Localize(0), "Five") << "entry 0 is the first entry of the file";
  EXPECT_EQ(LocalizatorService::Localize(5), "Five");
  // Of two entries with the same id the later one counts.
  EXPECT_EQ(LocalizatorService::Localize(7), "Seven again");
  EXPECT_EQ(LocalizatorService::LoadedLanguage(), 0);
}

// `readFails` chooses between a read that throws and one that delivers `text`. `logged` is the
// part of the error a row checks; some rows give just its opening and leave out the detail.
struct FailureCase {
  const char* name;
  bool readFails;
  std::string text;
  const char* logged;
};

TEST_F(LocalizatorServiceTest, AFailedReloadAnswersFalseAndKeepsTheTable) {
  LoadFirst({{0, "Zero"}, {1, "One"}});
  const std::vector<FailureCase> cases = {
      {"missing resource", true, "", "Failed to read file: JSON file not found in Resources/Localization: 00English"},
      {"empty text", false, "", "Localization file not found."},
      {"not JSON", false, "{\"localizationEntries\": [", "Failed to read file: Localization/00English: "},
      {"no entry list", false, R"({"entries": [{"id": 0, "value": "x"}]})", "Failed to read file: "},
      {"empty entry list", false, R"({"localizationEntries": []})", "Failed to read file: "},
      {"entry without id", false, R"({"localizationEntries": [{"value": "x"}]})",
       "Failed to read file: Localization/00English: entry 0 has no integer \"id\""},
      {"value that is no text", false, R"({"localizationEntries": [{"id": 0, "value": 3}]})", "Failed to read file: "},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each row keeps errors of earlier rows out of the count of 1.
    Log::Capture log;
    Answers reload;
    RequestReload(reload.Callback());
    if (c.readFails) {
      // The exception's own text follows "Failed to read file: " in the log, whereas the rows with
      // unusable content name the table there instead.
      reads.back().TrySetException(std::make_exception_ptr(
          Vorn::Utils::FileNotFoundError("JSON file not found in Resources/Localization: 00English")));
    } else {
      reads.back().TrySetResult(c.text);
    }
    EXPECT_EQ(reload.flags, std::vector<bool>{false});
    EXPECT_EQ(log.Count(Log::Level::Error, c.logged), 1);
    EXPECT_EQ(changes, 1) << "a failed load announces nothing";
    // A table that is refused halfway, such as one whose entry 0 has the value 3, must not have
    // replaced any of the old entries.
    EXPECT_EQ(LocalizatorService::Localize(0), "Zero");
    EXPECT_EQ(LocalizatorService::Localize(1), "One");
  }
}

TEST_F(LocalizatorServiceTest, TheLoadStartedLastWinsWhicheverEndsFirst) {
  for (bool laterEndsFirst : {true, false}) {
    SCOPED_TRACE(laterEndsFirst ? "the earlier load ends late" : "the loads end in order");
    // Each round needs its own start: the static table is emptied, the service replaced and
    // `reads` cleared, so that index 0 is the start-up load and index 1 the reload.
    LocalizatorService::ResetTableForTests();
    service = MakeService();
    reads.clear();
    changes = 0;
    DataView::Data().Language = 14;
    Answers startup;
    service->Initialize(startup.Callback());
    DataView::Data().Language = 2;
    Answers reload;
    RequestReload(reload.Callback());
    // In the second round this also shows that the replaced service no longer listens, as its
    // answer to the request would make a third read.
    ASSERT_EQ(reads.size(), 2u);

    auto endEarlier = [&] { reads[0].TrySetResult(TableText({{0, "العربية"}, {1, "مرحبا"}})); };
    auto endLater = [&] { reads[1].TrySetResult(TableText({{0, "Français"}, {1, "Bonjour"}})); };
    if (laterEndsFirst) {
      endLater();
      endEarlier();
    } else {
      endEarlier();
      endLater();
    }
    // When the loads end in order, the first one finishes while the second is still open and is
    // refused all the same. A load is overtaken as soon as a later one starts, not when that one
    // delivers.
    EXPECT_EQ(startup.flags, std::vector<bool>{false}) << "the overtaken load still answers its own caller";
    EXPECT_EQ(reload.flags, std::vector<bool>{true});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LocalizatorService::Localize(1), "Bonjour");
    EXPECT_EQ(LocalizatorService::LoadedLanguage(), 2);
  }
}

TEST_F(LocalizatorServiceTest, LocalizeFixesTextsByTheLanguageOfTheLoadedTable) {
  const std::string arabic = "مرحبا بالعالم";
  // `loaded` is the saved language while the table is read, `savedAfterwards` the one in force
  // when the text is asked for.
  struct Case {
    const char* name;
    int loaded;
    int savedAfterwards;
    std::string stored;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"Hebrew table, language changed without reload", 26, 0, "שלום עולם", "םלוע םולש"},
      {"Arabic table", 14, 14, arabic, Vorn::Game::Localization::ArabicSupport::Fix(arabic)},
      {"English table, Arabic chosen but not loaded", 0, 14, "Hello world", "Hello world"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataView::Data().Language = c.loaded;
    Answers reload;
    // Only the first row finds no read yet and starts the service; the others reload through the
    // bus.
    if (reads.empty()) {
      service->Initialize(reload.Callback());
    } else {
      RequestReload(reload.Callback());
    }
    // Id 0 always answers with the first entry, so a filler stands there and the text under test
    // gets an id of its own.
    reads.back().TrySetResult(TableText({{0, "name"}, {1, c.stored}}));
    ASSERT_EQ(reload.flags, std::vector<bool>{true});
    DataView::Data().Language = c.savedAfterwards;
    EXPECT_EQ(LocalizatorService::Localize(1), c.shown);
  }
  // The Arabic row takes its expectation from Fix itself and would also pass if Fix changed
  // nothing; this line rules that out.
  EXPECT_NE(Vorn::Game::Localization::ArabicSupport::Fix(arabic), arabic);
}

TEST_F(LocalizatorServiceTest, AnUnknownIdGivesEmptyTextAndAnError) {
  Log::Capture log;
  EXPECT_EQ(LocalizatorService::Localize(42), "") << "before any table";
  LoadFirst({{0, "Zero"}});
  EXPECT_EQ(LocalizatorService::Localize(43), "");
  EXPECT_EQ(log.Count(Log::Level::Error, "Localization key not found: 42"), 1);
  EXPECT_EQ(log.Count(Log::Level::Error, "Localization key not found: 43"), 1);
}

TEST_F(LocalizatorServiceTest, ReverseLookUpFindsTheFirstEntryInTableOrder) {
  LoadFirst({{3, "same"}, {1, "other"}, {2, "same"}});
  // Ids 3 and 2 both hold "same". The answer is 3 because it comes first in the file, although 2
  // is smaller.
  EXPECT_EQ(service->GetKeyByValue("same"), 3);
  EXPECT_EQ(service->GetKeyByValue("other"), 1);

  DataView::Data().IsLoggerEnabled = false;  // the warning goes to the engine log all the same
  Log::Capture log;
  EXPECT_EQ(service->GetKeyByValue("missing"), -1);
  EXPECT_EQ(log.Count(Log::Level::Warning, "Localization value not found: missing"), 1);
}

TEST_F(LocalizatorServiceTest, SystemLanguageIndexIsTheDevicesAndStoresTheChoice) {
  Platform::Device::SetInterfaceLanguageCode("tur");
  DataView::Data().Language = -1;
  EXPECT_EQ(service->GetSystemLanguageIndex(), 1);
  EXPECT_EQ(DataView::Data().Language, 1);

  Platform::Device::SetInterfaceLanguageCode("heb");
  DataView::Data().Language = 5;
  // The device's index is returned even when another language is saved, but the saved 5 is left
  // alone; only -1 is overwritten.
  EXPECT_EQ(service->GetSystemLanguageIndex(), 26);
  EXPECT_EQ(DataView::Data().Language, 5);
  EXPECT_TRUE(requested.empty()) << "no table is read";
}

TEST_F(LocalizatorServiceTest, AReloadRequestAnswersItsOwnCallbackUntilTheServiceIsDisposed) {
  LoadFirst({{0, "Zero"}});
  Answers reload;
  DataView::Data().Language = 8;
  RequestReload(reload.Callback());
  ASSERT_EQ(requested.back(), "08German");
  reads.back().TrySetResult(TableText({{0, "Null"}}));
  EXPECT_EQ(reload.flags, std::vector<bool>{true});
  EXPECT_EQ(LocalizatorService::Localize(0), "Null");

  service->Dispose();
  // Reload requests are subscribed by message type, so the check names the type rather than a
  // topic.
  EXPECT_FALSE(VornBus::HasSubscriber<LocalizatorEvents::OnLoad>());
}

}  // namespace

/*
 * Loads one language table at a time and serves texts from it. A request passes from StartLoad
 * through ChooseResource and the reader to FinishLoad, which parses the text, swaps in the new
 * table, answers the caller and then publishes the change. The table is static and shared by all
 * instances, so Localize works without a service pointer. A generation number discards overtaken
 * loads, and a lifetime token discards those that outlive the service.
 */
#include "Runtime/Game/Localization/LocalizatorService.h"

#include <climits>
#include <exception>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/Async/Forget.h"
#include "Platform/Device/Device.h"
#include "Platform/Log/Log.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Localization/ArabicSupport.h"
#include "Runtime/Game/Localization/HebrewSupport.h"
#include "Runtime/Game/Localization/LanguageTable.h"
#include "Runtime/Utils/LoadUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Localization {
namespace {

using Events::LocalizatorEvents;
using Events::VornBus;
using Utils::VornLogger;

/// The current table: its texts by id, the ids in the order they were first read, and the language
/// it was loaded for. Replaced as a whole by each successful load.
struct Table {
  std::unordered_map<int, std::string> texts;
  std::vector<int> order;
  int language = -1;
};

Table& Current() {
  static Table table;
  return table;
}

/// A table from the entries in file order (a later entry of an id replaces the earlier one), with
/// entry 0 holding the first entry's text whatever that entry's id.
Table BuildTable(const LocalizatorService::LocalizationDataArray& record, int language) {
  // Entries 5 "a", 7 "b", 5 "c" give the order 5, 7, 0 with the texts 5 "c", 7 "b" and 0 "a". The
  // list must not be empty, because front() is read below; Parse guarantees that.
  Table table;
  table.language = language;
  for (const auto& entry : record.localizationEntries) {
    // Tested before the assignment, which would itself create the key; a repeated id keeps its
    // first place in the order.
    if (table.texts.find(entry.id) == table.texts.end()) table.order.push_back(entry.id);
    table.texts[entry.id] = entry.value;
  }
  if (table.texts.find(0) == table.texts.end()) table.order.push_back(0);
  table.texts[0] = record.localizationEntries.front().value;
  return table;
}

}  // namespace

LocalizatorService::LocalizatorService() : LocalizatorService(&Utils::LoadUtils::LoadJsonFromResourcesAsync) {}

LocalizatorService::LocalizatorService(Reader reader) : _reader(std::move(reader)) {}

LocalizatorService::~LocalizatorService() { Dispose(); }

void LocalizatorService::Initialize(std::function<void(bool)> loadCallback) {
  StartLoad(std::move(loadCallback));
  // A repeated call loads again but must not subscribe again, or each reload request would start
  // two loads.
  if (_subscribed) return;
  _subscribed = true;
  VornBus::Subscribe(this, &LocalizatorService::StartLoadEvent);
  _disposables.Add(Platform::Rx::Disposable(
      [this] { VornBus::Unsubscribe(this, &LocalizatorService::StartLoadEvent); }));
}

void LocalizatorService::StartLoadEvent(const std::shared_ptr<LocalizatorEvents::OnLoad>& message) {
  StartLoad(message ? message->OnComplete : nullptr);
}

void LocalizatorService::Dispose() {
  _disposables.Dispose();
  // Expires the weak pointers held by pending reads. Their continuations then return before
  // touching this object, and their callbacks are not called.
  _lifetime.reset();
}

// The saved language wins over the device's. With -1 saved and a device reporting "fra", index 2
// is chosen and saved, so later loads stay French even if the device language changes. A saved 40
// is left as it is, while the English table is loaded and recorded as language 0.
std::string LocalizatorService::ChooseResource(int& language) {
  _languageIndex = LanguageIndexOfCode(Platform::Device::interfaceLanguageCode());
  auto& data = Data::DataView::Data();
  const int chosen = data.Language != -1 ? data.Language : _languageIndex;
  if (chosen >= 0 && chosen < kLanguageCount) {
    data.Language = chosen;
    language = chosen;
  } else {
    language = static_cast<int>(VornLanguages::English);
  }
  return LanguageResourceName(chosen);
}

int LocalizatorService::GetSystemLanguageIndex() {
  int language = 0;
  // Called for its effect on _languageIndex; the resource name and the chosen language are not
  // needed here.
  ChooseResource(language);
  return _languageIndex;
}

void LocalizatorService::StartLoad(std::function<void(bool)> callback) {
  int language = 0;
  const std::string resource = ChooseResource(language);
  // Taken before the read starts, so that any earlier read still under way no longer matches when
  // it ends.
  const int generation = ++_loadGeneration;
  std::weak_ptr<int> alive = _lifetime;
  Platform::Async::Task<std::string> read;
  try {
    read = _reader(resource);
  } catch (...) {
    // A reader that throws at once is turned into a failed task, so both kinds of failure reach
    // FinishLoad and the callback is answered there.
    read = Platform::Async::Task<std::string>::FromException(std::current_exception());
  }
  read.ContinueWith([this, alive, resource, language, generation, callback = std::move(callback)](const auto& ended) {
    if (alive.expired()) return;
    FinishLoad(ended, resource, language, generation, callback);
  });
}

void LocalizatorService::FinishLoad(const Platform::Async::Task<std::string>& read, const std::string& resource,
                                    int language, int generation, const std::function<void(bool)>& callback) {
  auto report = [&callback](bool ok) {
    if (callback) callback(ok);
  };
  // If load 1 ends after load 2 has started, 1 differs from 2: its caller gets false and its text
  // is ignored, whichever read finishes first.
  if (generation != _loadGeneration) {
    // A later request started while this one was reading: its language is the one asked for last.
    VornLogger::Log("Localization load dropped: a later load was started.");
    report(false);
    return;
  }
  bool loaded = false;
  try {
    const std::string& text = read.Result();
    if (text.empty()) {
      VornLogger::LogError("Localization file not found.");
    } else {
      LocalizationDataArray record;
      try {
        record = Parse(text);
      } catch (const std::exception& e) {
        // Adds the resource name, since Parse sees only the text and could not say which table is
        // broken.
        throw std::runtime_error("Localization/" + resource + ": " + e.what());
      }
      // Assigned only once parsing and building have succeeded, so a failed load leaves the
      // previous language in use.
      Current() = BuildTable(record, language);
      VornLogger::Log("Localization data fetched!");
      loaded = true;
    }
  } catch (...) {
    VornLogger::LogError("Failed to read file: " + Platform::Async::ExceptionText(std::current_exception()));
  }
  // Answered outside the read's error handling, so a throwing caller is not answered twice.
  report(loaded);
  // Comes after the swap, because listeners read the new table as soon as they are told, and after
  // the caller's answer.
  if (loaded) VornBus::Publish(LocalizatorEvents::ON_CHANGE);
}

// One bad entry rejects the whole table. Positions in the messages count from 0, so "entry 2" is
// the third one.
LocalizatorService::LocalizationDataArray LocalizatorService::Parse(const std::string& text) {
  const nlohmann::json root = nlohmann::json::parse(text);  // throws on text that is not JSON
  if (!root.is_object() || !root.contains("localizationEntries") || !root["localizationEntries"].is_array()) {
    throw std::runtime_error("the table has no \"localizationEntries\" list");
  }
  LocalizationDataArray record;
  const auto& entries = root["localizationEntries"];
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    const std::string where = "entry " + std::to_string(i);
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer()) {
      throw std::runtime_error(where + " has no integer \"id\"");
    }
    if (!entry.contains("value") || !entry["value"].is_string()) {
      throw std::runtime_error(where + " has no text \"value\"");
    }
    // Read in a wider type first, so that an id such as 3000000000 is refused instead of being
    // narrowed to a different int.
    const auto id = entry["id"].get<long long>();
    if (id < INT_MIN || id > INT_MAX) throw std::runtime_error(where + " has an \"id\" out of range");
    record.localizationEntries.push_back({static_cast<int>(id), entry["value"].get<std::string>()});
  }
  if (record.localizationEntries.empty()) throw std::runtime_error("the table's \"localizationEntries\" list is empty");
  return record;
}

std::string LocalizatorService::Localize(int id) {
  const Table& table = Current();
  const auto found = table.texts.find(id);
  if (found == table.texts.end()) {
    VornLogger::LogError("Localization key not found: " + std::to_string(id));
    return {};
  }
  // The fix is applied on every call and the table keeps typing order, so the result for these two
  // languages can differ from the stored text.
  switch (static_cast<VornLanguages>(table.language)) {
    case VornLanguages::Arabic:
      return ArabicSupport::Fix(found->second);
    case VornLanguages::Hebrew:
      return HebrewSupport::Fix(found->second);
    default:
      return found->second;
  }
}

int LocalizatorService::LoadedLanguage() { return Current().language; }

int LocalizatorService::GetKeyByValue(const std::string& value) {
  const Table& table = Current();
  // Walks the order list because an unordered map has no stable sequence, and equal texts must
  // give the same id each time. The comparison uses the stored text, so an Arabic or Hebrew string
  // taken from Localize may not match.
  for (int id : table.order) {
    if (table.texts.at(id) == value) return id;
  }
  Platform::Log::Warning("Localization value not found: " + value);
  return -1;
}

void LocalizatorService::ResetTableForTests() { Current() = Table{}; }

}  // namespace Vorn::Game::Localization

#pragma once
// The language service of the root container: loads the table of the saved language (or, while none
// is saved, of the device's interface language) from the built-in resources at start-up and again on
// every LocalizatorEvents::OnLoad, and announces each new table on "localization_events.on_change".
// Localize(id) reads the current table, putting Arabic and Hebrew texts into display order.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/DI/EntryPoints.h"
#include "Platform/Rx/Disposable.h"
#include "Runtime/Events/LocalizatorEvents.h"
#include "Runtime/Game/Localization/ILocalizatorService.h"

namespace Vorn::Game::Localization {

class LocalizatorService : public ILocalizatorService, public Platform::DI::IDisposable {
 public:
  /// The language indexes; DataModel::Language holds one of them.
  enum class VornLanguages {
    English = 0, Turkish = 1, French = 2, Spanish = 3, Portuguese = 4, Korean = 5, Japanese = 6,
    Russian = 7, German = 8, Italian = 9, Polish = 10, Dutch = 11, Hungarian = 12, Czech = 13,
    Arabic = 14, Romanian = 15, Vietnamese = 16, Swedish = 17, Indonesian = 18, Ukrainian = 19,
    Thai = 20, Indian = 21, Kazakh = 22, Filipino = 23, Malaysian = 24, Uzbek = 25, Hebrew = 26,
    Azerice = 27,
  };

  /// One text of a table.
  struct LocalizationData {
    int id = 0;
    std::string value;
  };
  /// A table resource: {"localizationEntries": [{"id": 1, "value": "..."}, ...]}.
  struct LocalizationDataArray {
    std::vector<LocalizationData> localizationEntries;
  };

  /// Reads a table resource by name (without the "Localization/" folder).
  using Reader = std::function<Platform::Async::Task<std::string>(const std::string& fileName)>;

  /// Reads the tables through LoadUtils::LoadJsonFromResourcesAsync.
  LocalizatorService();
  explicit LocalizatorService(Reader reader);
  ~LocalizatorService() override;

  /// Starts the load of the current language (`loadCallback` gets its result once) and from then on
  /// reloads on every LocalizatorEvents::OnLoad.
  void Initialize(std::function<void(bool)> loadCallback) override;
  /// Chooses the language as a load does (storing it in DataModel::Language) and returns the index of
  /// the device's interface language.
  int GetSystemLanguageIndex() override;
  /// The id of the first text, in table order, equal to `value`; -1 (with an engine warning) when none.
  int GetKeyByValue(const std::string& value) override;
  /// Stops listening for reload requests; a load under way is dropped.
  void Dispose() override;

  /// The display text of `id` in the current language, or empty text (logged) when the table lacks it.
  static std::string Localize(int id);
  /// The language whose table is current, -1 before the first successful load.
  static int LoadedLanguage();
  /// The table resource's text as its record; throws std::runtime_error on a text that is not one
  /// (not JSON, no or empty entry list, an entry without an integer id or a text value).
  static LocalizationDataArray Parse(const std::string& text);
  /// Forgets the current table. Tests only.
  static void ResetTableForTests();

  void StartLoadEvent(const std::shared_ptr<Events::LocalizatorEvents::OnLoad>& message);

 private:
  /// The resource of the language to load; `language` gets the index whose table it is.
  std::string ChooseResource(int& language);
  void StartLoad(std::function<void(bool)> callback);
  void FinishLoad(const Platform::Async::Task<std::string>& read, const std::string& resource, int language,
                  int generation, const std::function<void(bool)>& callback);

  Reader _reader;
  int _languageIndex = 0;
  int _loadGeneration = 0;  // number of the latest load started; an older one that ends is dropped
  bool _subscribed = false;
  Platform::Rx::CompositeDisposable _disposables;
  std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace Vorn::Game::Localization

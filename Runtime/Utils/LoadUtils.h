#pragma once
// Whole-file and built-in resource loading in the forms the game consumes: file text read on the
// worker and handed back on the main thread, language tables from the resources, and data assets
// (products) read from JSON resources on the main thread.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Async/MainThread.h"
#include "Platform/Async/Task.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Utils {

/// A file or resource that is not there.
struct FileNotFoundError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class LoadUtils {
 public:
  /// The whole file as text, read on the worker thread; ends on the main thread. A failure is logged
  /// as "Error reading file: " and its text, then ends the task with the same error.
  static Platform::Async::Task<std::string> LoadTextFileAsync(const std::string& filePath);

  /// The text resource "Localization/<fileName>", loaded at the next frame. A missing one fails with
  /// FileNotFoundError "JSON file not found in Resources/Localization: <fileName>", logged as above.
  static Platform::Async::Task<std::string> LoadJsonFromResourcesAsync(const std::string& fileName);

  /// Every asset of type Product (read from its JSON resource with nlohmann's from_json) directly in
  /// `folder`, notified once on the main thread, then completion. A folder without any gives an empty
  /// list. An asset is loaded once per process: later loads hand out the same object.
  template <class Product>
  static Platform::Rx::Observable<std::vector<std::shared_ptr<Product>>> LoadProductAsync(const std::string& folder);

  /// The one asset at `path` (empty when there is none), as above.
  template <class Product>
  static Platform::Rx::Observable<std::shared_ptr<Product>> LoadSingleProductAsync(const std::string& path);

  /// The whole file's text, read on the worker thread and notified on the main thread, then
  /// completion; a failure is notified as the error (not logged).
  static Platform::Rx::Observable<std::string> ReadTextFileAsync(const std::string& filePath);

  /// The asset at `path`, read now (once per process, as above); null when there is none, and null
  /// with an error logged when it does not read as a Product.
  template <class Product>
  static std::shared_ptr<Product> LoadAsset(const std::string& path);
};

template <class Product>
std::shared_ptr<Product> LoadUtils::LoadAsset(const std::string& path) {
  static std::map<std::string, std::shared_ptr<Product>> loaded;
  if (auto found = loaded.find(path); found != loaded.end()) return found->second;
  auto text = Platform::Resources::LoadText(path);
  if (!text) return nullptr;
  try {
    auto asset = std::make_shared<Product>(nlohmann::json::parse(*text).get<Product>());
    loaded[path] = asset;
    return asset;
  } catch (const std::exception& e) {
    VornLogger::LogError("Failed to load asset " + path + ": " + e.what());
    return nullptr;
  }
}

template <class Product>
Platform::Rx::Observable<std::vector<std::shared_ptr<Product>>> LoadUtils::LoadProductAsync(const std::string& folder) {
  using List = std::vector<std::shared_ptr<Product>>;
  return Platform::Rx::Observable<List>::Create([folder](std::shared_ptr<Platform::Rx::Observer<List>> observer) {
    Platform::MainThread::Post([folder, observer] {
      List products;
      for (const std::string& path : Platform::Resources::List(folder)) {
        if (auto asset = LoadAsset<Product>(path)) products.push_back(std::move(asset));
      }
      observer->onNext(products);
      observer->onCompleted();
    });
    return Platform::Rx::Disposable([] {});
  });
}

template <class Product>
Platform::Rx::Observable<std::shared_ptr<Product>> LoadUtils::LoadSingleProductAsync(const std::string& path) {
  using Asset = std::shared_ptr<Product>;
  return Platform::Rx::Observable<Asset>::Create([path](std::shared_ptr<Platform::Rx::Observer<Asset>> observer) {
    Platform::MainThread::Post([path, observer] {
      observer->onNext(LoadAsset<Product>(path));
      observer->onCompleted();
    });
    return Platform::Rx::Disposable([] {});
  });
}

}  // namespace Vorn::Utils

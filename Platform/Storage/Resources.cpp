/*
 * Reads text assets from below a root folder that is chosen on first use and kept until it is set
 * again; the paths List returns can be handed back to LoadText.
 */
#include "Platform/Storage/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "Platform/Storage/FileSystem.h"

#ifndef VORN_SOURCE_DIR
#define VORN_SOURCE_DIR "."
#endif

namespace Platform::Resources {
namespace fs = std::filesystem;
namespace {

std::string& RootPath() {
  static std::string root;
  return root;
}

}  // namespace

std::string Root() {
  // An empty root means "not chosen yet", so SetRoot("") makes the next call choose again.
  if (RootPath().empty()) {
    if (const char* env = std::getenv("VORN_RESOURCES"); env && *env) {
      RootPath() = env;
    } else {
      RootPath() = std::string(VORN_SOURCE_DIR) + "/Resources";
    }
  }
  return RootPath();
}

void SetRoot(const std::string& path) { RootPath() = path; }

std::optional<std::string> LoadText(const std::string& path) {
  if (path.find("..") != std::string::npos) return std::nullopt;  // resources never leave their folder
  const std::string base = Storage::Combine(Root(), path);
  // The order decides: when both a .json and a .txt exist, the .json is read.
  for (const char* ext : {".json", ".txt", ""}) {
    if (Storage::Exists(base + ext)) return Storage::ReadAllText(base + ext);
  }
  return std::nullopt;
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  const fs::path dir = fs::path(Root()) / folder;
  // With an error code, a folder that cannot be opened gives an empty list, not an exception.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.is_regular_file()) names.push_back((fs::path(folder) / entry.path().stem()).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace Platform::Resources

// Linked into every test program: the persistent data folder is a fresh temporary folder of this
// process, so tests never write into the user's data folder and parallel test processes never share
// files. It is removed when the process ends.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "Platform/Storage/FileSystem.h"

namespace {

struct TestDataFolder {
  TestDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorn-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
      path = pattern;
      Platform::Storage::SetPersistentDataPath(path);
    }
  }
  ~TestDataFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

const TestDataFolder folder;

}  // namespace

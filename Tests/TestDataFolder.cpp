// Linked into every test program: the persistent data folder is a fresh temporary folder of this
// process, so tests never write into the user's data folder and parallel test processes never share
// files. It is removed when the process ends. After the last test, the scenes the tests left are torn
// down before the program's statics go.

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Loop/Player.h"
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

// After the last test, what the tests left loaded is torn down while the whole program still exists.
class ShutdownAfterTheTests : public ::testing::Environment {
 public:
  void TearDown() override { Platform::Player::Shutdown(); }
};

[[maybe_unused]] const ::testing::Environment* const shutdown =
    ::testing::AddGlobalTestEnvironment(new ShutdownAfterTheTests);

}  // namespace

// Whole-file reads, in-place writes and appends over what a data folder may hold besides regular files: links
// that lead out of it or nowhere, pipes, devices and folders.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Storage/FileSystem.h"

namespace {

namespace fs = std::filesystem;
namespace Storage = Platform::Storage;

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::path(Storage::PersistentDataPath()) / "fs-test";
    outside = fs::path(Storage::PersistentDataPath()) / "outside";
    fs::remove_all(folder);
    fs::remove_all(outside);
    fs::create_directories(folder);
    fs::create_directories(outside);
  }
  void TearDown() override {
    fs::remove_all(folder);
    fs::remove_all(outside);
  }
  std::string In(const std::string& name) const { return (folder / name).string(); }

  fs::path folder;
  fs::path outside;  // stands for any place outside the data folder
};

using Writer = bool (*)(const std::string&, const std::string&, std::string*);

TEST_F(FileSystemTest, AWriteOrAnAppendReplacesALinkAndNeverWritesWhereItPoints) {
  struct Case {
    const char* name;
    std::optional<std::string> target;  // the text of the file the link points at; none: nowhere
  };
  const std::pair<const char*, Writer> writers[] = {{"write", &Storage::WriteAllText}, {"append", &Storage::AppendText}};
  for (const auto& [writerName, write] : writers) {
    for (const Case& c : {Case{"a link to nothing", std::nullopt}, Case{"a link to a file", std::string("theirs")}}) {
      SCOPED_TRACE(std::string(writerName) + ", " + c.name);
      const std::string target = (outside / "target").string();
      const std::string path = In("file");
      fs::remove(target);
      fs::remove(path);
      if (c.target) {
        ASSERT_TRUE(Storage::WriteAllText(target, *c.target));
      }
      fs::create_symlink(target, path);
      EXPECT_TRUE(Storage::IsFree(path) == !c.target);
      std::string error;
      ASSERT_TRUE(write(path, "ours", &error)) << error;
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
      EXPECT_EQ(Storage::ReadAllText(path), "ours");
      EXPECT_EQ(Storage::ReadAllText(target), c.target);
      EXPECT_FALSE(Storage::IsFree(path));
    }
  }
}

TEST_F(FileSystemTest, AnAppendKeepsWhatIsThere) {
  const std::string path = In("lines");
  ASSERT_TRUE(Storage::AppendText(path, "one\n"));
  ASSERT_TRUE(Storage::AppendText(path, "two\n"));
  EXPECT_EQ(Storage::ReadAllText(path), "one\ntwo\n");
}

TEST_F(FileSystemTest, WhatIsNotARegularFileIsNeitherReadNorWrittenNorWaitedOn) {
  const std::string pipe = In("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string device = In("device");
  fs::create_symlink("/dev/null", device);  // stands for every device, the endless ones too
  const std::string sub = In("folder");
  fs::create_directory(sub);
  for (const std::string& path : {pipe, device, sub}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Storage::IsFree(path));
    std::string error;
    EXPECT_FALSE(Storage::ReadAllText(path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
  // A pipe without a reader and a folder are refused; the link to the device is replaced.
  for (Writer write : {Writer(&Storage::WriteAllText), Writer(&Storage::AppendText)}) {
    EXPECT_FALSE(write(pipe, "x", nullptr));
    EXPECT_FALSE(write(sub, "x", nullptr));
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_directory(sub));
  EXPECT_TRUE(Storage::WriteAllText(device, "x"));
  EXPECT_EQ(Storage::ReadAllText(device), "x");
}

TEST_F(FileSystemTest, AReadStopsAtItsBound) {
  const std::string path = In("file");
  ASSERT_TRUE(Storage::WriteAllText(path, "12345"));
  EXPECT_EQ(Storage::ReadAllText(path, nullptr, 5), "12345");
  std::string error;
  EXPECT_FALSE(Storage::ReadAllText(path, &error, 4));
  EXPECT_NE(error.find("larger than 4 bytes"), std::string::npos) << error;
}

}  // namespace

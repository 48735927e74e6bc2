/*
 * Checks the start of a cloud service through an injected start function: it runs once, its
 * exceptions end as a log warning, and disposal waits for it. The start may run on another thread,
 * so the tests dispose of the service before they read what the start wrote.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Runtime/SDK/Cloud/CloudService.h"

namespace {

using Platform::Player;
using Platform::Sdk::Cloud::CoreOptions;
using Vorn::SDK::Cloud::CloudService;

class CloudServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { Player::Reset(); }
  void TearDown() override { Player::Reset(); }
};

TEST_F(CloudServiceTest, StartsOnceWithTheStoreEnvironment) {
  std::atomic<int> starts = 0;
  std::string environment;
  CloudService service([&](const CoreOptions& options) {
    // This string is not atomic, so it is read only after Dispose has waited for the start to
    // finish.
    environment = options.environmentName;
    ++starts;
  });
  service.Initialize();
  service.Initialize();
  service.Dispose();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(environment, "IAP");
}

TEST_F(CloudServiceTest, WhateverTheStartThrowsIsCaughtAndLogged) {
  struct Case {
    const char* name;
    std::function<void()> fail;
  };
  const Case cases[] = {
      {"error", [] { throw std::runtime_error("core offline"); }},
      {"non-error", [] { throw 7; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Platform::Log::Capture log;
    {
      CloudService service([&](const CoreOptions&) { c.fail(); });
      service.Initialize();
      service.Dispose();
    }
    // The log is read after a loop step, so a warning written from the loop counts too.
    Player::Step();
    EXPECT_EQ(log.Count(Platform::Log::Level::Warning, "Cloud services did not start"), 1);
  }
}

TEST_F(CloudServiceTest, DisposeWaitsForAStartStillRunning) {
  std::atomic<bool> finished = false;
  auto service = std::make_unique<CloudService>([&](const CoreOptions&) {
    // The sleep keeps the start running when the destructor is called. A destructor that did not
    // wait would return with the flag still false, and the lambda would then write to a dead
    // local.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    finished = true;
  });
  service->Initialize();
  service.reset();  // the destructor disposes
  EXPECT_TRUE(finished);
}

}  // namespace

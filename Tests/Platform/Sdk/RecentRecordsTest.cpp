// What the stand-ins keep in memory for tests stays bounded however long a run goes: past their
// capacity they keep the most recent records, in order, and forget the oldest.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Audio/AudioLog.h"
#include "Platform/Log/RecentRecords.h"
#include "Platform/Loop/Player.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/RemoteConfig/EventAnalytics.h"

namespace {

using namespace Platform;

struct Case {
  const char* name;
  std::function<void(int)> record;           // records entry number i
  std::function<std::vector<int>()> numbers;  // the numbers of the entries kept, oldest first
};

TEST(RecentRecordsTest, LongRunsKeepOnlyTheMostRecentInOrder) {
  const std::vector<Case> cases = {
      {"audio",
       [](int i) { AudioLog::Record({AudioAction::Play, std::to_string(i), {}}); },
       [] {
         std::vector<int> out;
         for (const auto& e : AudioLog::Entries()) out.push_back(std::stoi(e.clip));
         return out;
       }},
      {"sdk calls",
       [](int i) { Sdk::CallLog::Record("Ads", "Load", {std::to_string(i)}); },
       [] {
         std::vector<int> out;
         for (const auto& c : Sdk::CallLog::CallsTo("Ads")) out.push_back(std::stoi(c.args.at(0)));
         return out;
       }},
      {"event analytics",
       [](int i) { Sdk::RemoteConfig::EventAnalytics::LogEvent(std::to_string(i)); },
       [] {
         std::vector<int> out;
         for (const auto& e : Sdk::RemoteConfig::EventAnalytics::Events()) out.push_back(std::stoi(e.name));
         return out;
       }},
  };
  constexpr int kRecords = 20000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player::Reset();
    AudioLog::Clear();
    Sdk::RemoteConfig::EventAnalytics::SetAnalyticsCollectionEnabled(true);
    for (int i = 0; i < kRecords; ++i) c.record(i);
    const std::vector<int> kept = c.numbers();
    ASSERT_GE(kept.size(), kRecentRecordsKept);
    EXPECT_LE(kept.size(), 2 * kRecentRecordsKept);
    EXPECT_EQ(kept.back(), kRecords - 1);
    for (std::size_t i = 1; i < kept.size(); ++i) ASSERT_EQ(kept[i], kept[i - 1] + 1) << i;
    // A short run keeps everything.
    Player::Reset();
    AudioLog::Clear();
    Sdk::RemoteConfig::EventAnalytics::SetAnalyticsCollectionEnabled(true);
    const int few = static_cast<int>(kRecentRecordsKept) - 10;
    for (int i = 0; i < few; ++i) c.record(i);
    EXPECT_EQ(c.numbers().size(), static_cast<std::size_t>(few));
  }
  Player::Reset();
  AudioLog::Clear();
}

}  // namespace

#pragma once
// What every level's data tests run on. LoadShipped reads the level's shipped data file and checks it
// loads without an error line. For the data-fault table, a level lists the ways its file can be broken
// and what the refusal must name; one call breaks a copy of the file each way and checks that the
// reader gives no data and says what is wrong.
//
//   const auto data = LoadShipped<MarbleWallData>();
//   ASSERT_TRUE(data);
//
//   ExpectEachFaultLogged<MarbleWallData>({
//       {"enemyLineZ", Set("/enemyLineZ", 30)},
//       {"maxZ", Drop("/maxZ")},
//   });

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"

namespace LevelTests {

using Json = nlohmann::json;

/// One way to break a data file, and the words the refusal must hold.
struct DataFault {
  std::string named;
  std::function<void(Json&)> breakIt;
};

/// A whole text a reader must refuse with one error line, and what it shows.
struct BadText {
  std::string what;
  std::string text;
};

/// Breaks a file by putting `value` at `pointer` ("/ball/radius").
inline std::function<void(Json&)> Set(const std::string& pointer, Json value) {
  return [at = Json::json_pointer(pointer), value = std::move(value)](Json& j) { j[at] = value; };
}

/// Breaks a file by taking out what stands at `pointer`.
inline std::function<void(Json&)> Drop(const std::string& pointer) {
  return [at = Json::json_pointer(pointer)](Json& j) { j.at(at.parent_pointer()).erase(at.back()); };
}

/// The shipped data file at `resource` (a path under Resources/), read as JSON; an empty object, and
/// a failed check, when it cannot be read.
inline Json ShippedJson(const std::string& resource) {
  const auto text = Platform::Resources::LoadText(resource);
  EXPECT_TRUE(text.has_value()) << resource;
  return Json::parse(text.value_or("{}"));
}

/// The level's shipped data file as `Data::Load()` reads it, with a failed check when it does not load
/// or logs an error line.
template <class Data>
auto LoadShipped() {
  Platform::Log::Capture log;
  auto data = Data::Load();
  EXPECT_TRUE(data) << Data::kResource;
  EXPECT_EQ(log.Count(Platform::Log::Level::Error), 0) << Data::kResource;
  return data;
}

/// Which error lines a refusal may log.
enum class ErrorLines {
  OneNamingTheFault,  // one line names the fault; other lines may come with it
  OnlyOne,            // the one line naming the fault is the only error line
};

/// For readers that log what is wrong (`Data::Parse(text)`, `Data::kResource`): the shipped file broken
/// each way gives no data, and one error line names the fault.
template <class Data>
void ExpectEachFaultLogged(const std::vector<DataFault>& faults, ErrorLines lines = ErrorLines::OneNamingTheFault) {
  const Json shipped = ShippedJson(Data::kResource);
  for (const DataFault& fault : faults) {
    SCOPED_TRACE(fault.named);
    Json broken = shipped;
    fault.breakIt(broken);
    Platform::Log::Capture log;
    EXPECT_FALSE(Data::Parse(broken.dump()));
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, fault.named), 1);
    if (lines == ErrorLines::OnlyOne) {
      EXPECT_EQ(log.Count(Platform::Log::Level::Error), 1);
    }
  }
}

/// For readers that log what is wrong: each text gives no data and exactly one error line.
template <class Data>
void ExpectEachTextRefused(const std::vector<BadText>& texts) {
  for (const BadText& bad : texts) {
    SCOPED_TRACE(bad.what);
    Platform::Log::Capture log;
    EXPECT_FALSE(Data::Parse(bad.text));
    EXPECT_EQ(log.Count(Platform::Log::Level::Error), 1);
  }
}

/// A reader that hands back what is wrong: true when `text` gave data, else `error` says why.
using ReadWithError = std::function<bool(const std::string& text, std::string& error)>;

/// `shipped` broken the one way gives no data from `read`, and its error names the fault.
inline void ExpectFaultReported(const Json& shipped, const DataFault& fault, const ReadWithError& read) {
  SCOPED_TRACE(fault.named);
  Json broken = shipped;
  fault.breakIt(broken);
  std::string error;
  EXPECT_FALSE(read(broken.dump(), error));
  EXPECT_NE(error.find(fault.named), std::string::npos) << error;
}

/// The shipped file at `resource` broken each way gives no data from `read`, and its error names the fault.
inline void ExpectEachFaultReported(const std::string& resource, const std::vector<DataFault>& faults,
                                    const ReadWithError& read) {
  const Json shipped = ShippedJson(resource);
  for (const DataFault& fault : faults) ExpectFaultReported(shipped, fault, read);
}

}  // namespace LevelTests

// The level's data file loads as shipped, and a broken one is refused with an error line that names
// the fault instead of building a level that indexes past its lists.
#include <gtest/gtest.h>

#include <string>

#include "Levels/Duck/DuckPondData.h"
#include "Platform/Log/Log.h"
#include "Tests/Levels/DataFaults.h"

using Vorn::Game::Levels::Duck::DuckPondData;
using LevelTests::ExpectEachFaultLogged;
using LevelTests::Json;
using LevelTests::LoadShipped;
namespace Log = Platform::Log;

namespace {

TEST(DuckPondDataTest, TheShippedFileLoads) {
  const auto data = LoadShipped<DuckPondData>();
  // Stops here when nothing was loaded, as the lines below dereference the data.
  ASSERT_TRUE(data);
  // The lower limits here and on the next line are the ones the fault table below expects the
  // reader to enforce.
  EXPECT_GE(data->clowns.size(), 2u);
  EXPECT_GE(data->variantOffsets.size(), 4u);
  EXPECT_EQ(data->maxDuration, 30);
  EXPECT_EQ(data->maxClownCount, 15);
}

TEST(DuckPondDataTest, ABrokenFileIsRefusedWithItsFaultNamed) {
  // Every entry starts from a fresh copy of the shipped file, so faults do not add up. Erasing
  // offset 3 goes below the minimum only while the shipped file holds exactly 4 offsets. The last
  // maxClownCount is 2^32 + 15, which would turn into the valid 15 if it were cut to 32 bits
  // before the range check.
  ExpectEachFaultLogged<DuckPondData>({
      {"clowns must hold from 2", [](Json& j) { j["clowns"] = Json::array({j["clowns"][0]}); }},
      {"ball.variantOffsets must hold from 4", [](Json& j) { j["ball"]["variantOffsets"].erase(3); }},
      {"clowns[0].start", [](Json& j) { j["clowns"][0]["start"] = Json::array({1, 2}); }},
      {"aim.interpolationDivider", [](Json& j) { j["aim"]["interpolationDivider"] = 0; }},
      {"aim.movementType", [](Json& j) { j["aim"]["movementType"] = "XW"; }},
      {"aim.xRange must run from a lower to a higher end", [](Json& j) { j["aim"]["xRange"] = Json::array({900, 100}); }},
      {"countdown.maxDuration", [](Json& j) { j["countdown"]["maxDuration"] = 0; }},
      {"cannon is missing", [](Json& j) { j.erase("cannon"); }},
      // Values that load but leave nothing to play.
      {"camera.fieldOfView", [](Json& j) { j["camera"]["fieldOfView"] = 0; }},
      {"clownColliderSize[1]", [](Json& j) { j["clownColliderSize"][1] = 0; }},
      {"clownColliderSize[0]", [](Json& j) { j["clownColliderSize"][0] = -1; }},
      {"ball.radius", [](Json& j) { j["ball"]["radius"] = 0; }},
      {"cannon.muzzleLength", [](Json& j) { j["cannon"]["muzzleLength"] = -0.5; }},
      {"maxClownCount", [](Json& j) { j["maxClownCount"] = 4294967311LL; }},
  });

  // This text has no field to blame, so the error line must name the resource instead. The capture
  // starts after the table, which keeps its error lines out of this count.
  Log::Capture log;
  EXPECT_FALSE(DuckPondData::Parse("not json"));
  EXPECT_EQ(log.Count(Log::Level::Error, DuckPondData::kResource), 1);
}

}  // namespace

// The checked reader every level data file goes through: what each read accepts and refuses, and that
// a refusal names the file and the field's path, with one error line and no data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"
#include "Runtime/Game/Levels/Common/DataField.h"
#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace {

using Vorn::Game::Levels::Common::DataError;
using Vorn::Game::Levels::Common::DataField;
namespace Log = Platform::Log;

// One row of the table: the json to parse, the read to run on its root, and a piece of the message
// that the refusal must contain. The name becomes the last part of the test's name, so it must be
// unique and hold nothing but letters, digits and underscores.
struct ReadCase {
  const char* name;
  const char* json;
  std::function<void(const DataField&)> read;
  const char* fault;  // empty: the read succeeds
};

class DataFieldTest : public ::testing::TestWithParam<ReadCase> {};

// Runs one row. A row with an empty fault passes when the read doesn't throw; any other row passes
// when the read throws a DataError whose message starts with the file's name and contains the
// row's text.
TEST_P(DataFieldTest, AcceptsWhatFitsAndNamesTheFieldOfAFault) {
  const nlohmann::json json = nlohmann::json::parse(GetParam().json);
  const DataField root(json, "Levels/Test");
  const std::string fault = GetParam().fault;
  if (fault.empty()) {
    EXPECT_NO_THROW(GetParam().read(root));
    return;
  }
  try {
    GetParam().read(root);
    // This records the failure without throwing, so the catch below stays out of it. An exception
    // of another type isn't caught here and fails the test as well.
    ADD_FAILURE() << "accepted";
  } catch (const DataError& e) {
    // Searching backwards from position 0 can match nowhere but at the very start, so this is a
    // starts-with check. The second check looks for the fault anywhere, which lets a row give just
    // the telling part of a message.
    EXPECT_EQ(std::string(e.what()).rfind("Levels/Test: ", 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << e.what();
  }
}

// Both ends belong to the range: the rows below accept 100 and refuse 101.
const auto kInt = [](const DataField& f) { f["n"].Int(0, 100); };
const auto kFloat = [](const DataField& f) { f["x"].Float(0.0f, 1.0f); };

// The rows go for values that a careless conversion would let through. For example, 4294967311 is
// 2^32 + 15 and would become 15 if cut to 32 bits, which lies within 0 to 100, so the range must
// be checked before narrowing. List positions in a path count from 0: in PathThroughLists the text
// "x" is the second item of v in the second item of a, hence a[1].v[1].
INSTANTIATE_TEST_SUITE_P(
    Reads, DataFieldTest,
    ::testing::Values(
        ReadCase{"IntInRange", R"({"n": 100})", kInt, ""},
        ReadCase{"IntAbove", R"({"n": 101})", kInt, "n must lie from 0 to 100"},
        ReadCase{"IntBeyondTheTypeIsNotWrapped", R"({"n": 4294967311})", kInt, "n must lie from 0 to 100"},
        ReadCase{"HugeUnsigned", R"({"n": 18446744073709551615})", kInt, "n must lie"},
        ReadCase{"LargeFloatForAnInt", R"({"n": 1e30})", kInt, "n must be a whole number"},
        ReadCase{"FractionForAnInt", R"({"n": 2.5})", kInt, "n must be a whole number"},
        ReadCase{"BoolIsNoNumber", R"({"n": true})", kInt, "n must be a whole number"},
        ReadCase{"BoolIsNoFloat", R"({"x": false})", kFloat, "x must be a number"},
        ReadCase{"TextIsNoFloat", R"({"x": "0.5"})", kFloat, "x must be a number"},
        ReadCase{"FloatEdgesIncluded", R"({"x": 1})", kFloat, ""},
        ReadCase{"FloatBelow", R"({"x": -0.01})", kFloat, "x must lie from 0 to 1"},
        ReadCase{"FloatBeyondTheType", R"({"y": 1e300})", [](const DataField& f) { f["y"].Float(); }, "y must lie within"},
        ReadCase{"Missing", R"({"a": {}})", [](const DataField& f) { f["a"]["b"].Float(); }, "a.b is missing"},
        ReadCase{"NotAnObject", R"({"a": 3})", [](const DataField& f) { f["a"]["b"].Float(); }, "a must be an object"},
        ReadCase{"PathThroughLists", R"({"a": [{"v": [1, 2]}, {"v": [1, "x"]}]})",
                 [](const DataField& f) { for (const auto& e : f["a"].List(1)) e["v"].Vector<2>(); },
                 "a[1].v[1] must be a number"},
        ReadCase{"VectorSize", R"({"v": [1, 2]})", [](const DataField& f) { f["v"].Vector<3>(); }, "v must be a list of 3"},
        ReadCase{"VectorRange", R"({"v": [1, -2, 3]})", [](const DataField& f) { f["v"].Vector<3>(0.0f); },
                 "v[1] must be at least 0"},
        ReadCase{"Colour", R"({"c": [1, 0.5, 0, 1]})", [](const DataField& f) { f["c"].Colour(); }, ""},
        ReadCase{"ColourChannel", R"({"c": [1, 2, 0, 1]})", [](const DataField& f) { f["c"].Colour(); },
                 "c[1] must lie from 0 to 1"},
        ReadCase{"ColourSize", R"({"c": [1, 1, 1]})", [](const DataField& f) { f["c"].Colour(); }, "c must be a colour"},
        ReadCase{"ListMinimum", R"({"l": [1]})", [](const DataField& f) { f["l"].List(2); }, "l must hold at least 2"},
        ReadCase{"ListRange", R"({"l": [1, 2, 3]})", [](const DataField& f) { f["l"].List(1, 2); },
                 "l must hold from 1 to 2"},
        ReadCase{"EmptyText", R"({"t": ""})", [](const DataField& f) { f["t"].Text(); }, "t must not be empty"},
        ReadCase{"EmptyTextAllowed", R"({"t": ""})", [](const DataField& f) { f["t"].Text(true); }, ""},
        ReadCase{"NumberIsNoText", R"({"t": 3})", [](const DataField& f) { f["t"].Text(); }, "t must be a text"},
        ReadCase{"NumberIsNoBool", R"({"b": 1})", [](const DataField& f) { f["b"].Bool(); }, "b must be true or false"},
        ReadCase{"LevelCheck", R"({"a": 1})", [](const DataField& f) { f["a"].Fail("must differ from b"); },
                 "a must differ from b"}),
    [](const auto& param) { return std::string(param.param.name); });

// The smallest level data there can be, with one field, so that the tests below are about the
// loading and not the content.
struct Sample {
  float speed = 0;
};

// The limits 0 to 10 decide which of the texts below are bad: 2.5 and 4 pass, 11 and 40 are
// refused.
Sample ReadSample(const DataField& root) { return {root["speed"].Float(0.0f, 10.0f)}; }

TEST(LevelDataFileTest, ABadFileIsOneErrorLineAndNoData) {
  // Four ways to fail, in turn: a value out of range, a value of the wrong type, json that breaks
  // off in the middle, and a root that is a list where an object is needed. The third fails in
  // parsing, before ReadSample has anything to read, yet must end in the same single line.
  const char* bad[] = {R"({"speed": 11})", R"({"speed": true})", "{\"speed\": ", R"([])"};
  for (const char* text : bad) {
    // A new capture for every text keeps the counts apart, so one error means one for this text.
    Log::Capture log;
    EXPECT_FALSE(Vorn::Game::Levels::Common::ParseLevelData<Sample>("Levels/Test", text, ReadSample)) << text;
    EXPECT_EQ(log.Count(Log::Level::Error), 1) << text;
    // The total is 1 and the count for the file's name is 1 too, so the one error line is also the
    // one that names the file.
    EXPECT_EQ(log.Count(Log::Level::Error, "Levels/Test"), 1) << text;
  }
  Log::Capture log;
  const auto good = Vorn::Game::Levels::Common::ParseLevelData<Sample>("Levels/Test", R"({"speed": 2.5})", ReadSample);
  ASSERT_TRUE(good);
  EXPECT_FLOAT_EQ(good->speed, 2.5f);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);

  // A file that can't be found comes back as no data, with the reason in the out parameter, and
  // that reason must name the file.
  std::string error;
  EXPECT_FALSE(Vorn::Game::Levels::Common::LoadLevelData<Sample>("Levels/NoSuchLevel", ReadSample, error));
  EXPECT_NE(error.find("Levels/NoSuchLevel"), std::string::npos);
}

// A level loaded again gets the reading kept from its last load, but only while the file reads the
// same: a changed file is read anew, and a bad one is refused every time, never masked by the kept one.
TEST(LevelDataFileTest, ALoadAgainFollowsTheFileAsItIsNow) {
  // A resource root of the test's own, so that the file can be rewritten between loads. The file
  // is Levels/Kept.json below it and is loaded as "Levels/Kept", without root or extension.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorn-level-data-test";
  std::filesystem::create_directories(folder / "Levels");
  const std::string oldRoot = Platform::Resources::Root();
  Platform::Resources::SetRoot(folder.string());
  // The stream is a temporary that ends with the statement, so the text is flushed and the file
  // closed before the next load. Opening it this way also empties the old file first.
  auto write = [&](const std::string& text) { std::ofstream(folder / "Levels" / "Kept.json") << text; };
  auto load = [] {
    std::string error;
    return Vorn::Game::Levels::Common::LoadLevelData<Sample>("Levels/Kept", ReadSample, error);
  };
  write(R"({"speed": 1})");
  ASSERT_TRUE(load());
  EXPECT_FLOAT_EQ(load()->speed, 1.0f);
  // The new text is exactly as long as the old one and follows at once, so a comparison by file
  // size alone would miss the change and still give 1.
  write(R"({"speed": 4})");
  ASSERT_TRUE(load());
  EXPECT_FLOAT_EQ(load()->speed, 4.0f);
  write(R"({"speed": 40})");
  // 40 is above ReadSample's limit of 10. The second load shows that a refusal leaves nothing
  // behind that a later load could accept, neither the bad reading nor the earlier 4.
  EXPECT_FALSE(load());
  EXPECT_FALSE(load());
  write(R"({"speed": 4})");
  ASSERT_TRUE(load());
  EXPECT_FLOAT_EQ(load()->speed, 4.0f);
  Platform::Resources::SetRoot(oldRoot);
  std::filesystem::remove_all(folder);
}

}  // namespace

#include <gtest/gtest.h>

#include <limits>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Async/Worker.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Utils/VornLogger.h"

using namespace Vorn::Utils;
using Platform::Player;
using Vorn::Data::DataView;
namespace Log = Platform::Log;

namespace {

struct Color {
  float r, g, b, a;
};

class VornLoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    DataView::Clear();
  }
  void TearDown() override {
    Player::Reset();
    DataView::Clear();
  }
};

struct FormCase {
  const char* name;
  std::function<void()> write;
  Log::Level level;
  std::string line;
};

std::vector<FormCase> Forms() {
  return {
      {"Log", [] { VornLogger::Log("hello"); }, Log::Level::Info, "DebugLog [Vorn] hello"},
      {"LogNull", [] { VornLogger::Log(nullptr); }, Log::Level::Info, "DebugLog [Vorn] "},
      {"LogNumber", [] { VornLogger::Log(1.5f); }, Log::Level::Info, "DebugLog [Vorn] 1.5"},
      {"LogRed", [] { VornLogger::Log("x", Color{1, 0, 0, 1}); }, Log::Level::Info,
       "DebugLog [Vorn] <color=#FF0000FF>x</color>"},
      {"LogWhite", [] { VornLogger::Log("x", Color{1, 1, 1, 1}); }, Log::Level::Info,
       "DebugLog [Vorn] <color=#FFFFFFFF>x</color>"},
      {"LogContext", [] { VornLogger::Log("at", Platform::SceneLoader::CreateSceneObject("Context")); },
       Log::Level::Info, "DebugLog [Vorn] at"},
      {"Warning", [] { VornLogger::LogWarning("careful"); }, Log::Level::Warning, "DebugWarning [Vorn] careful"},
      {"WarningContext", [] { VornLogger::LogWarning("w", Platform::SceneLoader::CreateSceneObject("Context")); },
       Log::Level::Warning, "DebugWarning [Vorn] w"},
      {"Error", [] { VornLogger::LogError(std::string("broken")); }, Log::Level::Error, "DebugError [Vorn] broken"},
      {"ErrorContext", [] { VornLogger::LogError(7, Platform::SceneLoader::CreateSceneObject("Context")); },
       Log::Level::Error, "DebugError [Vorn] 7"},
  };
}

TEST_F(VornLoggerTest, EachFormWritesItsPrefixedLine) {
  for (const auto& form : Forms()) {
    Log::Capture log;
    form.write();
    ASSERT_EQ(log.Lines().size(), 1u) << form.name;
    EXPECT_EQ(log.Lines()[0].level, form.level) << form.name;
    EXPECT_EQ(log.Lines()[0].text, form.line) << form.name;
  }
}

// The switch silences info and warnings; errors are written all the same.
TEST_F(VornLoggerTest, OnlyErrorsAreWrittenWhileLoggingIsOff) {
  DataView::Data().IsLoggerEnabled = false;
  for (const auto& form : Forms()) {
    Log::Capture log;
    form.write();
    if (form.level == Log::Level::Error) {
      ASSERT_EQ(log.Lines().size(), 1u) << form.name;
      EXPECT_EQ(log.Lines()[0].text, form.line) << form.name;
    } else {
      EXPECT_TRUE(log.Lines().empty()) << form.name;
    }
  }
}

TEST_F(VornLoggerTest, ColourChannelsRoundHalvesToEvenAndClamp) {
  EXPECT_EQ(VornLogger::ColorHex(2.5f / 255.0f, 3.5f / 255.0f, 0.5f, 1), "020480FF");
  EXPECT_EQ(VornLogger::ColorHex(-0.2f, 1.7f, 10.0f / 255.0f, 0), "00FF0A00");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(VornLogger::ColorHex(nan, 1, nan, nan), "00FF0000");
  EXPECT_EQ(VornLogger::ColorHex(std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 0, 1),
            "FF0000FF");
}

TEST_F(VornLoggerTest, ALineFromAWorkerIsGatedAndWrittenOnTheMainThread) {
  Log::Capture log;
  Platform::Worker::Run([] { VornLogger::Log("first"); });
  Platform::Worker::WaitIdle();
  EXPECT_TRUE(log.Lines().empty());
  Player::Step();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "DebugLog [Vorn] first");

  Platform::Worker::Run([] {
    VornLogger::LogWarning("second");
    VornLogger::LogError("third");
  });
  Platform::Worker::WaitIdle();
  DataView::Data().IsLoggerEnabled = false;  // the switch as the main thread sees it when the line arrives
  Player::Step();
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[1].text, "DebugError [Vorn] third");
}

}  // namespace

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Platform/Device/Haptics.h"
#include "Platform/Loop/Player.h"
#include "Platform/Time/Time.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Utils/VibrationUtils.h"

using namespace Vorn::Utils;
using Platform::HapticType;
using Platform::Haptics;
using Platform::Player;
using Vorn::Data::DataView;
using Type = VibrationUtils::VibrationType;

namespace {

class VibrationTest : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    Player::Reset();
    DataView::Clear();
    VibrationUtils::Reset();
    Haptics::Clear();
  }

  /// Calls VibrateSeries at every update for `frames` frames; returns the frames that pulsed.
  static std::vector<long> SeriesEveryFrame(float tick, int frames) {
    std::vector<long> pulsed;
    Player::AddHook(Platform::LoopStage::FrameStep, [&pulsed, tick] {
      const auto before = Haptics::Played().size();
      VibrationUtils::VibrateSeries(Type::Light, tick);
      if (Haptics::Played().size() > before) pulsed.push_back(Platform::Time::frameCount());
    });
    for (int i = 0; i < frames; ++i) Player::Step();
    return pulsed;
  }
};

TEST_F(VibrationTest, EachTypeMapsToItsPulse) {
  const std::vector<std::pair<Type, std::optional<HapticType>>> table{
      {Type::Light, HapticType::Light},     {Type::Medium, HapticType::Medium}, {Type::Success, HapticType::Success},
      {Type::Fail, HapticType::Failure},    {Type::Click, HapticType::Light},   {Type::Hard, HapticType::Heavy},
      {Type::MenuButton, std::nullopt},
  };
  for (const auto& [type, pulse] : table) {
    Haptics::Clear();
    VibrationUtils::Vibrate(type);
    if (pulse) {
      ASSERT_EQ(Haptics::Played().size(), 1u) << static_cast<int>(type);
      EXPECT_EQ(Haptics::Played()[0].type, *pulse) << static_cast<int>(type);
    } else {
      EXPECT_TRUE(Haptics::Played().empty());
    }
  }
}

struct SeriesCase {
  float tick;
  float timeScale;
  std::vector<long> pulseFrames;  // at 60 frames a second
};

TEST_F(VibrationTest, SeriesGivesOnePulsePerCoolDown) {
  const std::vector<SeriesCase> table{
      {0.3f, 1, {1, 20, 39, 58}},     // 0.3 s is 18 frames; the next call after it runs out pulses
      {0.1f, 1, {1, 8, 15, 22, 29, 36, 43, 50, 57}},  // 6 frames
      {0.3f, 0, {1}},                 // scaled time stands still: the cool-down never runs out
  };
  for (const auto& c : table) {
    Clean();
    Platform::Time::SetTimeScale(c.timeScale);
    EXPECT_EQ(SeriesEveryFrame(c.tick, 60), c.pulseFrames) << "tick " << c.tick << " scale " << c.timeScale;
  }
}

TEST_F(VibrationTest, PlainPulsesIgnoreTheCoolDown) {
  VibrationUtils::VibrateSeries(Type::Light);
  VibrationUtils::VibrateSeries(Type::Hard);
  VibrationUtils::Vibrate(Type::Hard);
  ASSERT_EQ(Haptics::Played().size(), 2u);
  EXPECT_EQ(Haptics::Played()[1].type, HapticType::Heavy);
}

TEST_F(VibrationTest, NothingWhileVibrationIsOffAndTheReadyFlagStaysAsItWas) {
  DataView::Data().IsVibrationOpen = false;
  VibrationUtils::Vibrate(Type::Light);
  VibrationUtils::VibrateSeries(Type::Light);
  EXPECT_TRUE(Haptics::Played().empty());
  DataView::Data().IsVibrationOpen = true;
  VibrationUtils::VibrateSeries(Type::Light);  // still ready: the call while off started no cool-down
  EXPECT_EQ(Haptics::Played().size(), 1u);
}

}  // namespace

#include "Tests/Levels/LevelTest.h"

#include "Platform/Device/Haptics.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Random/Random.h"
#include "Platform/Time/Time.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/Levels/Common/LevelScope.h"
#include "Runtime/Utils/VibrationUtils.h"

namespace LevelTests {

namespace {

// What an earlier play leaves behind: the frame loop, the physics world, the bus, the context, the data
// view, the vibration switch and the haptics record.
void ClearWhatAPlayLeaves() {
  Platform::Player::Reset();
  Platform::Physics::Reset();
  Vorn::Data::DataView::Clear();
  Vorn::Events::VornBus::ResetForTests();
  Vorn::Context::VornContext::ResetForTests();
  Vorn::Utils::VibrationUtils::Reset();
  Platform::Haptics::Clear();
}

}  // namespace

void LevelTest::SetUp() {
  ClearWhatAPlayLeaves();
  if (levelSeed) Platform::Random::Seed(*levelSeed);
  if (registerLevel) registerLevel();
}

void LevelTest::TearDown() {
  harness.reset();
  Platform::Time::SetTimeScale(1);
  Vorn::Game::Levels::Common::LevelScope::SetParentScope(nullptr);
  ClearWhatAPlayLeaves();
}

}  // namespace LevelTests

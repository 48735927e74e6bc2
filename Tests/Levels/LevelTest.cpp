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

void LevelTest::SetUp() {
  Platform::Player::Reset();
  Platform::Physics::Reset();
  Vorn::Data::DataView::Clear();
  Vorn::Events::VornBus::ResetForTests();
  Vorn::Context::VornContext::ResetForTests();
  Vorn::Utils::VibrationUtils::Reset();
  Platform::Haptics::Clear();
  if (levelSeed) Platform::Random::Seed(*levelSeed);
  if (registerLevel) registerLevel();
}

void LevelTest::TearDown() {
  harness.reset();
  Platform::Time::SetTimeScale(1);
  Vorn::Game::Levels::Common::LevelScope::SetParentScope(nullptr);
  Platform::Player::Reset();
  Platform::Physics::Reset();
  Vorn::Events::VornBus::ResetForTests();
  Vorn::Context::VornContext::ResetForTests();
  Vorn::Data::DataView::Clear();
  Vorn::Utils::VibrationUtils::Reset();
}

}  // namespace LevelTests

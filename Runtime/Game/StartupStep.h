#pragma once
// Publishes one numbered start-up step (`BootstrapEvents.OnStep`): the number first (which times the
// step since the one before), then the name.

#include <string>

namespace Vorn::Game {

void PublishStartupStep(int number, const std::string& name);

}  // namespace Vorn::Game

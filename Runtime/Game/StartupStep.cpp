/*
 * Builds a new event for each call and publishes it only once both fields are set, so subscribers
 * receive a complete step.
 */
#include "Runtime/Game/StartupStep.h"

#include <memory>

#include "Runtime/Events/BootstrapEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game {

void PublishStartupStep(int number, const std::string& name) {
  auto step = std::make_shared<Events::BootstrapEvents::OnStep>();
  step->SetStepNumber(number);
  step->SetStepName(name);
  Events::VornBus::Publish(step);
}

}  // namespace Vorn::Game

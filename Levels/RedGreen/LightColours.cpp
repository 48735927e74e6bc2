/*
 * Looks up the animator's layer 0 state in the colour list each late frame and applies the first
 * match to whichever of image and renderer is set.
 */
#include "Levels/RedGreen/LightColours.h"

#include "Platform/Render/MaterialOverrides.h"

namespace Vorn::Game::Levels::RedGreenLight {

void LightColours::LateFrameStep() {
  if (!animator) return;
  const Platform::PlayingState state = animator->CurrentStateNow(0);
  for (const auto& [name, colour] : colours) {
    if (!state.IsName(name)) continue;
    if (image) image->SetColor(colour);
    if (renderer) {
      Platform::MaterialOverrides block;
      // The current overrides are read first so that writing the block back keeps the renderer's
      // other properties.
      renderer->GetPropertyBlock(block);
      block.SetColor("_BaseColor", Platform::Color(colour));
      renderer->SetPropertyBlock(block);
    }
    return;
  }
}

}  // namespace Vorn::Game::Levels::RedGreenLight

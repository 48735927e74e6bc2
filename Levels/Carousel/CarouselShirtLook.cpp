/*
 * Looks up each renderer's current shirt texture in the colour table every late step and writes
 * the paired colour; a texture that is not in the table leaves the renderer untouched.
 */
#include "Levels/Carousel/CarouselShirtLook.h"

#include "Platform/Render/MaterialOverrides.h"

namespace Vorn::Game::Levels::Carousel {

void CarouselShirtLook::LateFrameStep() {
  for (const auto& renderer : renderers) {
    if (!renderer) continue;
    Platform::MaterialOverrides block;
    // The block is filled from the renderer before it is changed, so overrides already there are
    // carried into the write below.
    renderer->GetPropertyBlock(block);
    if (!block.HasTexture("_MainTex")) continue;
    const std::shared_ptr<Platform::Texture> shirt = block.GetTexture("_MainTex");
    for (const auto& [texture, colour] : colours) {
      if (texture != shirt) continue;
      block.SetColor("_BaseColor", Platform::Color(colour));
      renderer->SetPropertyBlock(block);
      break;
    }
  }
}

}  // namespace Vorn::Game::Levels::Carousel

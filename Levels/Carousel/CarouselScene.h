#pragma once
// The carousel level scene, "Carousel": built from Resources/Levels/Carousel.json.

namespace Vorn::Game::Levels::Carousel {

inline constexpr const char* kCarouselSceneName = "Carousel";

/// Registers the scene builder of "Carousel" with the scene manager.
void RegisterCarouselScene();

}  // namespace Vorn::Game::Levels::Carousel

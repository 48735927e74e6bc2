#pragma once
// One glass tile of the bridge: whether it holds, where the player lands on it, and its hint glow
// (the holding tiles light up a moment after the start and fade back on the first jump).

#include <vector>

#include <glm/glm.hpp>

#include "Platform/Render/Color.h"
#include "Platform/Render/MaterialOverrides.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::Glass {

class GlassPlatform : public Common::LevelBehaviour {
 public:
  /// The colour property the tile's shader reads.
  static constexpr const char* kColorProperty = "_BaseColor";
  static constexpr float kGlowDelay = 1.0f;
  static constexpr float kGlowDuration = 0.3f;

  int glassRowID = 0;              // index among all tiles, 0 to 2n-1
  bool isLastGlass = false;        // on the last row's tiles
  bool isGlassCorrect = false;     // holds
  glm::vec3 standPoint{0.0f};      // offset from the tile's position where the player lands
  std::vector<Platform::Color> changeColors{Platform::Color::white(), Platform::Color::white()};  // [0] normal, [1] glow
  Platform::Tweening::Tween glowInTween;
  Platform::Tweening::Tween glowOutTween;

  int GetPlatformID() const { return glassRowID; }
  bool IsGlassCorrect() const { return isGlassCorrect; }
  bool IsLastGlass() const { return isLastGlass; }
  /// The tile's position plus its stand point.
  glm::vec3 GetGlassStandPoint() const;

  /// Stores the index and whether the tile holds, takes the renderer and listens for the first jump.
  void Init(int glassID, bool isCorrect);
  /// Lights the tile after a short delay.
  void GlowTile();
  /// Fades the tile back to its normal colour; a glow still waiting to begin is called off.
  void CloseGlow();
  /// The tile breaks: hidden, with its crack and fall sounds.
  void GlassFailedJump();
  void SetSubscriptions();
  void SetUnSubscriptions();
  /// Unsubscribes and kills both glow tweens.
  void Dispose() override;

  /// The colour last written to the renderer (the normal colour before any).
  Platform::Color CurrentColor() const { return currentColor; }

 private:
  Platform::Tweening::Tween ColorTween(Platform::Color from, Platform::Color to);
  void WriteColor(const Platform::Color& color);
  Platform::Color NormalColor() const;
  Platform::Color GlowColor() const;

  Platform::MaterialOverrides propertyBlock;
  Platform::Ref<Platform::Renderer> meshRenderer;
  Platform::Color currentColor = Platform::Color::white();
  bool subscribed = false;
};

}  // namespace Vorn::Game::Levels::Glass

/*
 * Handles one tile's glow and its breaking. Init has to come first, since it finds the renderer
 * and subscribes to the first jump, which ends the glow. Both fades run through ColorTween and
 * WriteColor.
 */
#include "Levels/Glass/GlassPlatform.h"

#include "Levels/Glass/GlassLevelEvents.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::Glass {

using Events::VornBus;
using Game::Component::Sound::WhichSound;
using Platform::Color;
using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;

// The offset is added in world axes; the tile's rotation and scale do not affect it.
glm::vec3 GlassPlatform::GetGlassStandPoint() const { return transform()->position() + standPoint; }

void GlassPlatform::Init(int glassID, bool isCorrect) {
  glassRowID = glassID;
  isGlassCorrect = isCorrect;
  meshRenderer = sceneObject()->Get<Platform::Renderer>();
  propertyBlock = Platform::MaterialOverrides();
  currentColor = NormalColor();
  SetSubscriptions();
}

void GlassPlatform::GlowTile() {
  glowInTween.Kill();
  glowInTween = ColorTween(NormalColor(), GlowColor()).SetDelay(kGlowDelay);
}

void GlassPlatform::CloseGlow() {
  // A first jump inside the glow's delay would otherwise let the glow start afterwards and stay on.
  glowInTween.Kill();
  glowOutTween.Kill();
  glowOutTween = ColorTween(GlowColor(), NormalColor());
}

void GlassPlatform::GlassFailedJump() {
  // Only the drawing stops; the tile's object stays in the scene.
  if (auto* renderer = meshRenderer.get()) renderer->SetEnabled(false);
  VornBus::Publish(Events::SoundEvents::PLAY, WhichSound::GlassCrackSound);
  VornBus::Publish(Events::SoundEvents::PLAY, WhichSound::GlassFallSound);
}

void GlassPlatform::SetSubscriptions() {
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(GlassLevelEvents::PLAYER_STARTED, this, &GlassPlatform::CloseGlow);
}

void GlassPlatform::SetUnSubscriptions() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(GlassLevelEvents::PLAYER_STARTED, this, &GlassPlatform::CloseGlow);
}

void GlassPlatform::Dispose() {
  SetUnSubscriptions();
  // These tweens are kept in members and not in the bag, and they write through this object, so
  // they must be stopped here.
  glowInTween.Kill();
  glowOutTween.Kill();
  LevelBehaviour::Dispose();
}

Tween GlassPlatform::ColorTween(Color from, Color to) {
  // The tween runs a plain 0 to 1 that blends the colours: a channel going from 1 to 0.2 is 0.8 at
  // t = 0.25.
  return Tweens::Float(0.0f, 1.0f, kGlowDuration,
                       [this, from, to](float t) { WriteColor(Color::LerpUnclamped(from, to, t)); })
      .SetTarget(Platform::Ref<Platform::Object>(this));
}

void GlassPlatform::WriteColor(const Color& color) {
  currentColor = color;
  auto* renderer = meshRenderer.get();
  if (!renderer) return;
  // Fetching the renderer's current overrides first keeps other properties set on it; only the
  // colour is replaced.
  renderer->GetPropertyBlock(propertyBlock);
  propertyBlock.SetColor(kColorProperty, color);
  renderer->SetPropertyBlock(propertyBlock);
}

Color GlassPlatform::NormalColor() const { return changeColors.empty() ? Color::white() : changeColors[0]; }

// With fewer than two colours the glow equals the normal colour, so the fades show no change.
Color GlassPlatform::GlowColor() const { return changeColors.size() > 1 ? changeColors[1] : NormalColor(); }

}  // namespace Vorn::Game::Levels::Glass

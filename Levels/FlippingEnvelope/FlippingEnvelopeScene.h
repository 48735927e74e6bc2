#pragma once
// The flipping-envelope level's scene: its builder, registered under the scene name "FlippingEnvelope".

#include "Levels/FlippingEnvelope/FlippingEnvelopeSceneData.h"
#include "Platform/Scene/Scene.h"

namespace Vorn::Game::Levels::FlippingEnvelope {

inline constexpr const char* kFlippingEnvelopeSceneName = "FlippingEnvelope";

/// Creates the scene's objects from `data` (as ParseFlippingEnvelopeSceneData accepted it) and wires them.
void BuildFlippingEnvelopeScene(Platform::Scene& scene, const FlippingEnvelopeSceneData& data);

/// Registers "FlippingEnvelope", built from its data file (a faulty file is logged and builds an empty scene).
void RegisterFlippingEnvelopeScene();

}  // namespace Vorn::Game::Levels::FlippingEnvelope

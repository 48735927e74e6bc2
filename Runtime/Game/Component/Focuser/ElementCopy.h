#pragma once
// Copies a UI element (its object, its children and the UI parts they are made of: rectangle, image,
// text, button) under another parent. The button's click action is not copied.

#include "Platform/Scene/Transform.h"

namespace Vorn::Game::Component::Focuser {

/// The copy's root transform, created in `parent`'s scene under `parent`.
Platform::Transform* CopyElement(const Platform::Transform& element, Platform::Transform& parent);

}  // namespace Vorn::Game::Component::Focuser

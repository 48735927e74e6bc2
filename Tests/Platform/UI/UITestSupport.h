#pragma once
// Small helpers for building screen UI in tests.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

namespace UITest {

/// A widget of type W on an image-backed element at `center` of size `size` under `parent`.
template <class W>
W* Make(const std::string& name, glm::vec2 center, glm::vec2 size, Platform::UI::RectTransform* parent = nullptr) {
  auto* rect = Platform::UI::CreateElement(name, parent);
  rect->SetSizeDelta(size);
  rect->SetScreenPosition(center);
  rect->sceneObject()->AddComponent<Platform::UI::Image>();
  if constexpr (std::is_same_v<W, Platform::UI::Image>) {
    return rect->sceneObject()->Get<Platform::UI::Image>();
  } else {
    return rect->sceneObject()->AddComponent<W>();
  }
}

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override { Platform::Player::Reset(); }
  void TearDown() override { Platform::Player::Reset(); }
};

}  // namespace UITest

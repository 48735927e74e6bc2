#pragma once
// A fresh process state for the menu's parts, a scene to build them in and the bus journal of what
// they publish (through the tap).

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Device/Device.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"

namespace VornTest {

class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    Vorn::Events::VornBus::SetTap([this](const Vorn::Events::PublishRecord& r) {
      published.push_back(r.key);
      payloads.push_back(*r.payload);
    });
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    Platform::Player::Reset();
    Vorn::Events::VornBus::ResetForTests();
    Vorn::Context::VornContext::ResetForTests();
    Vorn::Data::DataView::Clear();
    Platform::Device::Reset();
  }

  /// Whether a publish went out on `key`: a topic, or a message type named without its namespaces.
  static bool Is(const std::string& published, std::string_view key) {
    const std::string typed = "::" + std::string(key);
    return published == key || (published.size() > typed.size() &&
                                published.compare(published.size() - typed.size(), typed.size(), typed) == 0);
  }
  /// How many publishes went out on `key`.
  int Count(std::string_view key) const {
    int n = 0;
    for (const auto& k : published) n += Is(k, key);
    return n;
  }
  /// The payload of the last publish on `key`; empty when there was none.
  std::any Last(std::string_view key) const {
    for (std::size_t i = published.size(); i-- > 0;) {
      if (Is(published[i], key)) return payloads[i];
    }
    return {};
  }

  std::vector<std::string> published;
  std::vector<std::any> payloads;
};

}  // namespace VornTest

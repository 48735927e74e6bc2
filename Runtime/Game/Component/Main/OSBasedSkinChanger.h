#pragma once
// Gives a material the texture of the platform the game runs on (outside every namespace, as the
// scenes know it). This build takes the Android texture.

#include <memory>

#include "Platform/Render/Material.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Component.h"

enum class DeviceVersion { Default = 0, IOS = 1, AOS = 2 };

class OSBasedSkinChanger : public Platform::Component {
 public:
  std::shared_ptr<Platform::Texture> iosTexture;
  std::shared_ptr<Platform::Texture> aosTexture;
  std::shared_ptr<Platform::Material> changeMaterial;
  DeviceVersion device = DeviceVersion::Default;  // not read

  /// Sets "_MainTex" of the material to the Android texture.
  void OnCreated() override {
    if (changeMaterial) changeMaterial->SetTexture("_MainTex", aosTexture);
  }
};

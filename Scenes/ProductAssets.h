#pragma once
// The product assets the scenes place on their purchase buttons and strips, read from
// Resources/Products/Active by file name.

#include <memory>
#include <string>

#include "Runtime/SDK/IAP/IAPProduct.h"

namespace Vorn::Scenes {

/// The file name (without extension) of the no-ads product's asset.
inline constexpr const char* NoAdsProductAsset = "NoAds";

/// The product asset `name` ("Products/Active/<name>"), read now, while the scene is built: a button
/// asks to be bound as soon as it starts. Null, with an error logged, when the asset is missing or
/// does not read as a product.
std::shared_ptr<SDK::IAP::IAPProduct> ProductAsset(const std::string& name);

}  // namespace Vorn::Scenes

/*
 * Loads a purchase product by asset name, checking that its text exists before parsing it.
 */
#include "Scenes/ProductAssets.h"

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/LoadUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Scenes {

std::shared_ptr<SDK::IAP::IAPProduct> ProductAsset(const std::string& name) {
  const std::string path = "Products/Active/" + name;
  // Checked first so that a missing file is logged with its path.
  if (!Platform::Resources::LoadText(path)) {
    Utils::VornLogger::LogError("No product asset " + path);
    return nullptr;
  }
  return Utils::LoadUtils::LoadAsset<SDK::IAP::IAPProduct>(path);
}

}  // namespace Vorn::Scenes

#include "Scenes/ProductAssets.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Scenes {

std::shared_ptr<SDK::IAP::IAPProduct> ProductAsset(const std::string& name) {
  const std::string path = "Products/Active/" + name;
  const auto text = Platform::Resources::LoadText(path);
  if (!text) {
    Utils::VornLogger::LogError("No product asset " + path);
    return nullptr;
  }
  try {
    return std::make_shared<SDK::IAP::IAPProduct>(nlohmann::json::parse(*text).get<SDK::IAP::IAPProduct>());
  } catch (const std::exception& e) {
    Utils::VornLogger::LogError("Failed to load asset " + path + ": " + e.what());
    return nullptr;
  }
}

}  // namespace Vorn::Scenes

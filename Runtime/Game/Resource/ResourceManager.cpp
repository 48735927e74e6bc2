/*
 * Reads and writes the gold count in the saved data, and publishes each write after it is stored.
 */
#include "Runtime/Game/Resource/ResourceManager.h"

#include <memory>

#include "Runtime/Data/DataView.h"
#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/SaturatingMath.h"

namespace Vorn::Game::Resource {

int ResourceManager::Gold() { return Data::DataView::Data().GoldCount; }

void ResourceManager::SetGold(int value) {
  auto& data = Data::DataView::Data();
  const int old = data.GoldCount;
  data.GoldCount = value;
  auto change = std::make_shared<Events::ResourceEvents::OnChange>();
  change->Type = ResourceType::Gold;
  // Going from 100 to 70 gives -30 and no wait; from 70 to 100 gives 30 and WaitForSend true.
  change->ChangeAmount = Utils::SaturatingAdd(value, -static_cast<long long>(old));
  change->Balance = data.GoldCount;
  change->WaitForSend = change->ChangeAmount > 0;
  Events::VornBus::Publish(change);
}

}  // namespace Vorn::Game::Resource

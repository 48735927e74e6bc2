#include "Runtime/Game/Component/Popup/PopupTypeName.h"

#include "Runtime/Game/Context/VornContext.h"

namespace Vorn::Game::Component::Popup {

std::string PopupTypeName(Context::GameContext popupType) {
  if (const char* name = Context::VornContext::EnumeratorName(popupType)) return name;
  return std::to_string(static_cast<int>(popupType));  // a value outside the enumeration prints as its number
}

}  // namespace Vorn::Game::Component::Popup

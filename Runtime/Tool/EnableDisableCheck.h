#pragma once
// Debug tool: writes an engine error line "<name> Enabled" / "<name> Disabled" whenever its object
// is switched on or off.

#include "Platform/Scene/Component.h"

namespace Vorn::Tool {

class EnableDisableCheck : public Platform::Component {
 public:
  void OnActivated() override;
  void OnDeactivated() override;
};

}  // namespace Vorn::Tool

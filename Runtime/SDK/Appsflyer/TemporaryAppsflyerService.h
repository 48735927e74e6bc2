#pragma once
// Temporary attribution service, a component of the first scene: its start returns at once and starts
// nothing; replaced by the real component.

#include <string>

#include "Platform/Scene/Component.h"

namespace Vorn::SDK::Appsflyer {

class TemporaryAppsflyerService : public Platform::Component {
 public:
  /// Does nothing: no SDK, purchase logging or ad-revenue reporting is started.
  void Initialize(const std::string& key, const std::string& appID);
};

}  // namespace Vorn::SDK::Appsflyer

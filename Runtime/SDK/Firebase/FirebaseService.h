#pragma once
// Remote configuration with event analytics: fetches the remote values into the saved game state at
// start-up and, once a fetch succeeded, sends the game's ad, level, purchase and resource events.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/DI/Resolver.h"
#include "Platform/Sdk/RemoteConfig/RemoteConfig.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/SDK/Firebase/FirebaseView.h"
#include "Runtime/SDK/Firebase/IFirebaseService.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::SDK::Firebase {

class FirebaseService : public IFirebaseService {
 public:
  /// The name the event-analytics service knows our ads-mediation platform by.
  static inline const char* kAdPlatform = "vorn_mediation";

  explicit FirebaseService(std::shared_ptr<FirebaseView> firebaseView);
  /// As above, waiting `startTimeoutSeconds` (unscaled) for the answer instead of the setting.
  FirebaseService(std::shared_ptr<FirebaseView> firebaseView, double startTimeoutSeconds);
  /// The root container's way in: takes the view from `resolver`.
  explicit FirebaseService(Platform::DI::Resolver& resolver);
  ~FirebaseService() override;
  FirebaseService(const FirebaseService&) = delete;
  FirebaseService& operator=(const FirebaseService&) = delete;

  /// Checks the SDK, fetches, applies the values; `loadCallback` runs once on the main thread, true only
  /// when every returned value was written. When no answer came within the start time-out it runs
  /// with false; an answer after that is still applied, once, without a second call.
  void Initialize(std::function<void(bool)> loadCallback) override;

  /// True once a fetch succeeded: from then on events are sent.
  bool IsInitialized() const { return _isInitialized; }

  /// The remote text read as the JSON value `SetFieldByName` takes for a field of `type`; empty when
  /// the text does not fit the type. An array text that is empty or blank gives null: leave the field.
  static std::optional<nlohmann::json> ReadRemoteValue(const Platform::Sdk::RemoteConfig::ConfigValue& value,
                                                       FieldType type);

 private:
  void OnDependenciesChecked(const Platform::Sdk::RemoteConfig::TaskOutcome& outcome,
                             Platform::Sdk::SetupStatus status);
  void OnFetched(const Platform::Sdk::RemoteConfig::TaskOutcome& outcome);
  void ApplyAndReport();
  void OnStartTimedOut();
  void Report(bool ok);
  void Subscribe();
  void Unsubscribe();

  void OnAdRevenuePaid(const std::shared_ptr<Events::AdEvents::OnAdRevenuePaid>& message);
  void OnLevelStart(const std::shared_ptr<Events::LevelEvents::OnLevelStart>& message);
  void OnLevelEnd(const std::shared_ptr<Events::LevelEvents::OnLevelEnd>& message);
  void OnPurchased(const std::shared_ptr<Events::IAPEvents::OnPurchased>& message);
  void OnResourceChange(const std::shared_ptr<Events::ResourceEvents::OnChange>& message);

  // Continuations come from the SDK; a service gone by then ignores them.
  template <class F>
  auto WhileAlive(F f);

  std::shared_ptr<FirebaseView> firebaseView;
  bool _isInitialized = false;
  FirebaseView::Table _defaultValues;
  std::function<void(bool)> _loadCallback;
  double startTimeoutSeconds;
  Utils::DelayTask startTimeout;
  bool subscribed = false;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace Vorn::SDK::Firebase

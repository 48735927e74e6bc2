#pragma once
// Remote configuration with event analytics: fetches the remote values into the saved state and, once
// they came, sends the game's events.

#include <functional>

namespace Vorn::SDK::Firebase {

class IFirebaseService {
 public:
  virtual ~IFirebaseService() = default;
  /// Starts the fetch; `loadCallback` is answered once, true when the values were fetched and written.
  virtual void Initialize(std::function<void(bool)> loadCallback) = 0;
};

}  // namespace Vorn::SDK::Firebase

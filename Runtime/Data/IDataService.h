#pragma once
// The save service as the start-up and the save-data lifecycle component see it.

#include <functional>

namespace Vorn::Data {

class IDataService {
 public:
  virtual ~IDataService() = default;
  /// Keeps `callback` and starts the load; the callback is answered once, true when the model loaded.
  virtual void Initialize(std::function<void(bool)> callback) = 0;
  /// True reopens the service and re-arms OnClose for one more save; false closes it without saving.
  virtual void FocusData(bool state) = 0;
  /// Starts the asynchronous load of the save file, once.
  virtual void LoadData() = 0;
  /// Saves the model, at most once until FocusData(true).
  virtual void OnClose() = 0;
};

}  // namespace Vorn::Data

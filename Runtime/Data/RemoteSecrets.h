#pragma once
// The remote values of the secret fields (kept out of the save file), carried over to the next run in
// an owner-only file of their own, "RemoteSecrets.vrn" in the persistent data folder. Only values that
// remote configuration set are kept there; a field never set remotely keeps its build setting.

#include <string>
#include <string_view>

#include "Runtime/Data/DataModel.h"

namespace Vorn::Data {

class RemoteSecrets {
 public:
  RemoteSecrets() = delete;

  /// The full path of the file.
  static std::string FilePath();
  /// Keeps `value` as the remote value of the secret field `name`: the file is rewritten whole,
  /// atomically, readable by its owner only. False, with an error line naming the field only, when
  /// `name` is not a secret field or the file could not be written.
  static bool Store(std::string_view name, const std::string& value);
  /// Sets in `model` every secret field the file holds. A missing file changes nothing; an unreadable
  /// one is an error line and changes nothing.
  static void ApplyTo(DataModel& model);
};

}  // namespace Vorn::Data

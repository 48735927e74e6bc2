#pragma once
// Temporary table of the remotely configured fields: holds nothing, and is replaced by the real view.

namespace Vorn::SDK::Firebase {

class TemporaryFirebaseView {};

}  // namespace Vorn::SDK::Firebase

#pragma once
// The table of remotely configured fields the root container holds. For now the temporary one; this
// header becomes the real class when it lands.

#include "Runtime/SDK/Firebase/TemporaryFirebaseView.h"

namespace Vorn::SDK::Firebase {

using FirebaseView = TemporaryFirebaseView;

}  // namespace Vorn::SDK::Firebase

#pragma once
// The fail screen's service; it holds nothing yet.

#include "Runtime/Game/Component/Fail/IFailService.h"

namespace Vorn::Game::Component::Fail {

class FailService : public IFailService {};

}  // namespace Vorn::Game::Component::Fail

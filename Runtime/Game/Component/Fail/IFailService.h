#pragma once
// Companion service of the fail screen; it offers nothing yet.

namespace Vorn::Game::Component::Fail {

class IFailService {
 public:
  virtual ~IFailService() = default;
};

}  // namespace Vorn::Game::Component::Fail

#pragma once
// Companion of the coin-flight presenter; it holds nothing yet.

namespace Vorn::Game::ResourceSender {

class ResourceSenderService {};

}  // namespace Vorn::Game::ResourceSender

#pragma once
// The persistent data folder is checked before anything is played: in a folder that cannot be made or
// written to, every save of the run would be lost.

#include <optional>
#include <string>

namespace Vorn::App {

/// Empty when `folder` is (or can be made) a folder that takes a file; otherwise why it cannot be used.
std::optional<std::string> DataFolderProblem(const std::string& folder);

}  // namespace Vorn::App

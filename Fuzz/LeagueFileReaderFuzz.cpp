// Fuzz target of the league file reader: any bytes must be read without a crash, a hang or a leak,
// into no more names than asked for, none holding the separator, and no more text than was given.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Runtime/Game/Component/Leaderboard/LeadFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Vorn::Game::Component::Leaderboard::ReadLeadFile;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr std::size_t kCount = 456;  // as many as the league page keeps
  const auto read = ReadLeadFile(text, kCount);
  if (read.names.empty() || read.names.size() > kCount) std::abort();  // even "" is one entry
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < read.names.size(); ++i) {
    const auto& name = read.names[i];
    if (name.find(',') != std::string_view::npos) std::abort();
    if (read.stoppedAt && i >= *read.stoppedAt && !name.empty()) std::abort();  // nothing after the stop
    bytes += name.size();
  }
  if (bytes > size) std::abort();
  if (read.stoppedAt && *read.stoppedAt >= read.names.size()) std::abort();
  return 0;
}

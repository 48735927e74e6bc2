#include "Runtime/Utils/VornLogger.h"

#include <algorithm>
#include <cmath>

#include "Platform/Async/MainThread.h"
#include "Runtime/Data/DataView.h"

namespace Vorn::Utils {
namespace {

int Channel(float value) {
  if (std::isnan(value)) return 0;  // clamp would pass NaN through, and its int is undefined
  const float scaled = std::nearbyint(value * 255.0f);  // the default rounding: halves to even
  return static_cast<int>(std::clamp(scaled, 0.0f, 255.0f));
}

// The switch silences info and warnings only: an error (a failed save, a file set aside, a refused
// remote value) is always written.
void WriteIfEnabled(Platform::Log::Level level, const std::string& line) {
  if (level != Platform::Log::Level::Error && !Vorn::Data::DataView::Data().IsLoggerEnabled) return;
  Platform::Log::Write(level, line);
}

}  // namespace

std::string VornLogger::ColorHex(float r, float g, float b, float a) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", Channel(r), Channel(g), Channel(b), Channel(a));
}

void VornLogger::Write(Platform::Log::Level level, std::string line) {
  // The switch lives in the game state, which only the main thread may read.
  if (!Platform::MainThread::IsMainThread()) {
    Platform::MainThread::Post([level, line = std::move(line)] { WriteIfEnabled(level, line); });
    return;
  }
  WriteIfEnabled(level, line);
}

}  // namespace Vorn::Utils

#pragma once
// The engine log: info, warning and error lines. Thread-safe; a sink can be set (tests read it).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Log {

enum class Level { Info, Warning, Error };

struct Line {
  Level level;
  std::string text;
};

using Sink = std::function<void(Level, const std::string&)>;

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(Level level, std::string_view text);

/// Replaces where lines go (the default writes to standard error). An empty sink restores the default.
void SetSink(Sink sink);

/// Collects every line written while it lives (the previous sink is restored afterwards).
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<Line> Lines() const;
  /// Number of lines of that level containing `part` (all lines of that level when `part` is empty).
  int Count(Level level, std::string_view part = {}) const;
  bool Contains(std::string_view part) const;
  void Clear();

 private:
  struct State;
  State* state;
};

}  // namespace Platform::Log

/*
 * Sends every log line through Write, which hands it to the installed sink or, with none, to
 * stderr. A Capture swaps in its own sink for its lifetime and puts the earlier one back at the
 * end. One global mutex guards the sink and each delivery, while a second one in each Capture
 * guards its lines against readers on other threads.
 */
#include "Platform/Log/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>

#include <unistd.h>

#include "Platform/Log/RichText.h"

namespace Platform::Log {
namespace {

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}

Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

// The console shows the game's colour tags as terminal colours, or plain text when it is not a terminal.
void WriteDefault(Level level, const std::string& text) {
  static const bool terminal = isatty(fileno(stderr)) == 1;
  const char* prefix = level == Level::Error ? "[error] " : level == Level::Warning ? "[warning] " : "[info] ";
  const std::string shown = terminal ? RichTextToAnsi(text) : StripRichText(text);
  std::fprintf(stderr, "%s%s\n", prefix, shown.c_str());
}

}  // namespace

void Write(Level level, std::string_view text) {
  // Held while the sink runs, so lines from several threads arrive one at a time. The mutex is not
  // recursive, so a sink must not log or call SetSink itself.
  std::lock_guard lock(Mutex());
  std::string line(text);
  if (CurrentSink()) {
    CurrentSink()(level, line);
  } else {
    WriteDefault(level, line);
  }
}

void Info(std::string_view text) { Write(Level::Info, text); }
void Warning(std::string_view text) { Write(Level::Warning, text); }
void Error(std::string_view text) { Write(Level::Error, text); }

void SetSink(Sink sink) {
  std::lock_guard lock(Mutex());
  // An empty sink brings back the console output.
  CurrentSink() = std::move(sink);
}

struct Capture::State {
  std::vector<Line> lines;
  Sink previous;
  std::mutex mutex;
};

Capture::Capture() : state(new State) {
  std::lock_guard lock(Mutex());
  // Captures may nest if they end in reverse order, as each restores the sink it found. Lines go
  // to the innermost one only.
  state->previous = CurrentSink();
  State* s = state;
  CurrentSink() = [s](Level level, const std::string& text) {
    std::lock_guard inner(s->mutex);
    s->lines.push_back({level, text});
  };
}

Capture::~Capture() {
  {
    std::lock_guard lock(Mutex());
    CurrentSink() = state->previous;
  }
  // Once the swap above has held the lock, no Write can still be inside this capture's sink, so
  // its state can be freed.
  delete state;
}

std::vector<Line> Capture::Lines() const {
  std::lock_guard lock(state->mutex);
  return state->lines;
}

int Capture::Count(Level level, std::string_view part) const {
  std::lock_guard lock(state->mutex);
  int n = 0;
  for (const auto& l : state->lines) {
    // An empty part matches every line of the level. With errors "ab" and "b", Count gives 1 for
    // "a" and 2 for "".
    if (l.level == level && (part.empty() || l.text.find(part) != std::string::npos)) ++n;
  }
  return n;
}

bool Capture::Contains(std::string_view part) const {
  std::lock_guard lock(state->mutex);
  for (const auto& l : state->lines) {
    if (l.text.find(part) != std::string::npos) return true;
  }
  return false;
}

void Capture::Clear() {
  std::lock_guard lock(state->mutex);
  state->lines.clear();
}

}  // namespace Platform::Log

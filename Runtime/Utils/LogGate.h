#pragma once
// The two saved switches the logger and the vibration read: one function each, main thread only.

namespace Vorn::Utils {

/// Whether the game's log writes anything.
bool IsLoggerEnabled();
/// Whether vibration is on (the settings switch).
bool IsVibrationOpen();

/// Sets the switches (until they are read from the game state).
void SetLoggerEnabled(bool enabled);
void SetVibrationOpen(bool open);

}  // namespace Vorn::Utils

/*
 * Keeps both switches in file-local variables that start out on, read and written without any
 * locking.
 */
#include "Runtime/Utils/LogGate.h"

namespace Vorn::Utils {
namespace {

bool loggerEnabled = true;
bool vibrationOpen = true;

}  // namespace

bool IsLoggerEnabled() { return loggerEnabled; }
bool IsVibrationOpen() { return vibrationOpen; }
void SetLoggerEnabled(bool enabled) { loggerEnabled = enabled; }
void SetVibrationOpen(bool open) { vibrationOpen = open; }

}  // namespace Vorn::Utils

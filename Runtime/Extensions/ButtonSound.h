#pragma once
// The click sound of bound buttons, toggles and dropdowns.

namespace Vorn::Extensions {

/// Asks the sound service for the button sound ("sound_events.play" with `WhichSound::Button`).
void PublishButtonSound();

}  // namespace Vorn::Extensions

#pragma once
// The click sound of bound buttons, toggles and dropdowns.

#include <functional>

namespace Vorn::Extensions {

/// Asks for the button sound to be played.
void PublishButtonSound();

/// What PublishButtonSound does; tests replace it to count the sounds.
std::function<void()>& ButtonSoundHook();

}  // namespace Vorn::Extensions

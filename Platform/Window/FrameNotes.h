#pragma once
// A description of a drawn frame to keep beside its screenshot, so a check can tell a real draw from a
// blank or broken one: where each solid's centre landed in the image and its colour, and where each
// text was drawn. Image pixels: top-left origin, the window's drawable size.

#include <nlohmann/json.hpp>

#include "Platform/Window/DrawList.h"

namespace Platform::WindowDetail {

nlohmann::json FrameNotes(const DrawList& list, glm::ivec2 drawable, glm::vec2 screen);

}  // namespace Platform::WindowDetail

#pragma once
// A description of a drawn frame to keep beside its screenshot, so a check can tell a real draw from a
// blank or broken one: where each solid's centre landed in the image, its colour and where the colour
// came from; each UI rectangle; and each text, with the box its pixels were drawn in and its font size
// in window pixels. Image pixels: top-left origin, the window's drawable size.

#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Window/DrawList.h"

namespace Platform::WindowDetail {

nlohmann::json FrameNotes(const DrawList& list, const std::vector<DrawnText>& drawn, glm::ivec2 drawable,
                          glm::vec2 screen);

}  // namespace Platform::WindowDetail

/*
 * Converts between sound ids and names through one table in which the position equals the enum
 * value. A new id therefore needs its name at the matching position and a larger array size.
 */
#include "Runtime/Game/Component/Sound/WhichSoundNames.h"

#include <array>
#include <cstddef>

namespace Vorn::Game::Component::Sound {

namespace {

// In id order: the index is the id's value.
constexpr std::array<std::string_view, 27> kNames = {
    "Button",        "CoinReveal", "CoinArrive",     "GlassCrackSound", "GlassFallSound", "GlassJumpSound",
    "Basket1",       "Basket2",    "Basket3",        "BasketShoot",     "CookieBreak",    "CookieCarve",
    "DayNightBack",  "GunFire",    "Hurt",           "Run",             "Run2",           "Success",
    "Fail",          "Sayac",      "HitMen",         "ThrowBall",       "Jump",           "InLevelSuccess",
    "InLevelFail",   "Hit2",       "Hit3",
};

}  // namespace

std::string_view ToString(WhichSound sound) {
  // A negative value becomes a huge unsigned index, so the one upper-bound check covers both ends.
  const auto index = static_cast<std::size_t>(sound);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

// The match is exact, including case: "button" does not find "Button".
std::optional<WhichSound> ParseWhichSound(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<WhichSound>(i);
  }
  return std::nullopt;
}

}  // namespace Vorn::Game::Component::Sound

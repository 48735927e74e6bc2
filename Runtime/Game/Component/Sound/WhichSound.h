#pragma once
// The id of every sound the sound service can play.

namespace Vorn::Game::Component::Sound {

enum class WhichSound {
  Button = 0,
  CoinReveal = 1,
  CoinArrive = 2,
  GlassCrackSound = 3,
  GlassFallSound = 4,
  GlassJumpSound = 5,
  Basket1 = 6,
  Basket2 = 7,
  Basket3 = 8,
  BasketShoot = 9,
  CookieBreak = 10,
  CookieCarve = 11,
  DayNightBack = 12,
  GunFire = 13,
  Hurt = 14,
  Run = 15,
  Run2 = 16,
  Success = 17,
  Fail = 18,
  Sayac = 19,
  HitMen = 20,
  ThrowBall = 21,
  Jump = 22,
  InLevelSuccess = 23,
  InLevelFail = 24,
  Hit2 = 25,
  Hit3 = 26,
};

}  // namespace Vorn::Game::Component::Sound

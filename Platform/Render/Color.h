/*
 * A plain value type whose arithmetic works on the four channels separately, alpha included.
 * Nothing here limits channels to [0, 1], so sums, scalings and unclamped interpolation can leave
 * that range. Clamped interpolation limits only the factor and then goes through the unclamped
 * form.
 */
#pragma once
// A linear RGBA colour with float channels, usually in [0, 1]. Default-constructed it is (0, 0, 0, 0).
// Shared by materials, line renderers, particles, UI and tweens.

#include <algorithm>
#include <ostream>

#include <glm/vec4.hpp>

namespace Platform {

struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  constexpr Color() = default;
  // Alpha defaults to 1, so three arguments give an opaque colour, whereas the default constructor
  // gives a fully transparent one.
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
  explicit constexpr Color(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr glm::vec4 ToVec4() const { return {r, g, b, a}; }

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  /// From `from` to `to` by `t`, clamped to [0, 1].
  static constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
  }
  // A factor outside [0, 1] extrapolates: a channel going from 0.2 to 0.6 at t = 1.5 becomes 0.2 +
  // 0.4 × 1.5 = 0.8.
  static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }

  friend constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  // Alpha is scaled too, so white() * 0.5f is half transparent as well as grey: (0.5, 0.5, 0.5,
  // 0.5).
  friend constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
  friend constexpr Color operator*(float s, const Color& x) { return x * s; }
  friend constexpr Color operator/(const Color& x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
  // Compares the floats exactly, with no tolerance, so colours reached by different arithmetic may
  // differ.
  friend constexpr bool operator==(const Color& x, const Color& y) = default;

  friend std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
  }
};

}  // namespace Platform

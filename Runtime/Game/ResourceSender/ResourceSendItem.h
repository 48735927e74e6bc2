#pragma once
// One pooled resource icon: bursts out of a start point, flies along a curve to its counter and, on
// landing, hands its share of the amount to the counter (or to the caller of a requested flight).

#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "Platform/Scene/Ref.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Game/Resource/ResourceType.h"

namespace Vorn::Game::ResourceSender {

class EffectPooling;

class ResourceSendItem {
 public:
  using Callback = std::function<void(int, Resource::ResourceType)>;

  ResourceSendItem(Platform::UI::RectTransform* icon, Platform::Transform* target, Resource::ResourceType type);

  /// Starts this icon's flight of `amount` from `startPosition` (screen point) after `delay` seconds.
  /// An icon still flying from an earlier use lands at once first. Without `otherTargetPos` the icon
  /// flies to its counter; without `durationRange` the flight takes 0.8 to 1.2 s over the full way.
  void StartSending(float delay, int amount, int i, EffectPooling* effectPooling, const glm::vec3& startPosition,
                    bool isOtherSend, Callback onComplete, std::optional<glm::vec3> otherTargetPos, float scale,
                    std::optional<glm::vec2> durationRange);

  /// Lands: the counter (or the callback) receives the share and the icon hides.
  void OnComplete();

  bool IsActive() const { return _isActive; }
  int AmountReward() const { return _amountReward; }

  Platform::Ref<Platform::UI::RectTransform> tra;
  Platform::Ref<Platform::Transform> targetTra;
  Resource::ResourceType resourceType;

 private:
  void StartPath(int i);
  float FlightDuration(const glm::vec3& current) const;

  bool _isActive = false;
  Platform::Tweening::Tween _tween;
  int _amountReward = 0;
  float _sprideAmount = 80.0f;
  glm::vec2 _endPoint{0.0f};
  glm::vec2 _middlePoint{0.0f};  // not used
  glm::vec2 _startPoint{0.0f};
  glm::vec3 _origin{0.0f};
  std::vector<glm::vec3> _path;
  bool _isOtherSend = false;
  Callback _onComplete;
  std::optional<glm::vec3> _otherTargetPos;
  std::optional<glm::vec3> _currentPos;
  float _duration = 0.0f;
  glm::vec2 _durationRange{0.8f, 1.2f};
  glm::vec2 _currentDurationRange{0.8f, 1.2f};
};

/// The point at `t` (0..1) along a Catmull-Rom curve through `points`, the end points doubled.
glm::vec3 CatmullRomPoint(const std::vector<glm::vec3>& points, float t);

}  // namespace Vorn::Game::ResourceSender

/*
 * Flies one icon to its target in two tweens and reports its amount at the end. StartSending
 * stores the flight's data and moves the icon to a random point nearby; when that tween ends,
 * StartPath builds a curve and a second tween follows it through CatmullRomPoint. Each flight ends
 * in OnComplete, which passes the amount on and hides the icon. The object is reused, so its
 * fields describe one flight at a time.
 */
#include "Runtime/Game/ResourceSender/ResourceSendItem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/ResourceSender/EffectPooling.h"

namespace Vorn::Game::ResourceSender {

using Component::Sound::WhichSound;
using Platform::Random;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

namespace {

constexpr float kSoundSpacing = 0.15f;

// The screen point of a counter: its rectangle's pivot when it is a UI element.
glm::vec3 ScreenPointOf(const Platform::Transform* target) {
  if (!target) return glm::vec3(0.0f);
  if (const auto* rect = target->sceneObject()->Get<Platform::UI::RectTransform>()) {
    return glm::vec3(rect->ScreenPosition(), 0.0f);
  }
  return target->position();
}

float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d);
}

}  // namespace

glm::vec3 CatmullRomPoint(const std::vector<glm::vec3>& points, float t) {
  if (points.empty()) return glm::vec3(0.0f);
  if (points.size() == 1) return points.front();
  const int segments = static_cast<int>(points.size()) - 1;
  const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
  // With four points, t = 0.5 gives scaled 1.5: segment 1 at u = 0.5. At t = 1 scaled is 3, past
  // the last segment, so the cap gives segment 2 with u = 1, which is the last point itself.
  const int segment = std::min(static_cast<int>(scaled), segments - 1);
  const float u = scaled - static_cast<float>(segment);
  // Each segment needs a neighbour on both sides; at the ends of the path the end point is used
  // twice.
  auto at = [&](int index) { return points[std::clamp(index, 0, segments)]; };
  const glm::vec3 p0 = at(segment - 1), p1 = at(segment), p2 = at(segment + 1), p3 = at(segment + 2);
  const float u2 = u * u, u3 = u2 * u;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

ResourceSendItem::ResourceSendItem(Platform::UI::RectTransform* icon, Platform::Transform* target,
                                   Resource::ResourceType type)
    : tra(icon), targetTra(target), resourceType(type) {}

void ResourceSendItem::StartSending(float delay, int amount, int i, EffectPooling* effectPooling,
                                    const glm::vec3& startPosition, bool isOtherSend, Callback onComplete,
                                    std::optional<glm::vec3> otherTargetPos, float scale,
                                    std::optional<glm::vec2> durationRange) {
  // The pool can lend out an icon that is still flying. Its amount and callback are delivered
  // here, before the lines below overwrite them.
  if (_isActive) OnComplete();

  _otherTargetPos = otherTargetPos;
  _isOtherSend = isOtherSend;
  _onComplete = std::move(onComplete);
  _currentDurationRange = durationRange.value_or(_durationRange);
  // Read once per flight, so a counter that moves later is not followed.
  _currentPos = otherTargetPos ? *otherTargetPos : ScreenPointOf(targetTra.get());
  _endPoint = glm::vec2(*_currentPos);

  _startPoint = glm::vec2(startPosition);
  _amountReward = amount;
  _isActive = true;

  Platform::UI::RectTransform* icon = tra.get();
  // The amount still arrives without an icon. OnComplete reads the fields set above, so this check
  // has to follow them.
  if (!icon) {
    OnComplete();
    return;
  }
  icon->transform()->SetAsLastSibling();
  icon->transform()->SetLocalScale(glm::vec3(scale));
  icon->SetScreenPosition(_startPoint);
  // _startPoint is overwritten after the burst, so the launch point is kept apart for
  // FlightDuration.
  _origin = glm::vec3(_startPoint, 0.0f);

  // Read after SetScreenPosition, so the random offset counts from the launch point.
  const glm::vec2 burst = icon->anchoredPosition() + glm::vec2(Random::Range(-_sprideAmount, _sprideAmount),
                                                               Random::Range(-_sprideAmount, _sprideAmount));
  Platform::Ref<EffectPooling> effects(effectPooling);
  _tween = Tweens::To<glm::vec2>(
               tra, [icon] { return icon->anchoredPosition(); },
               [icon](const glm::vec2& p) { icon->SetAnchoredPosition(p); }, burst, _duration)
               .SetEase(Ease::Linear)
               .SetDelay(delay)
               .OnStart([this, effects] {
                 Events::VornBus::Publish(Events::SoundEvents::PLAY_SERIES, {WhichSound::CoinReveal, kSoundSpacing});
                 if (auto* shown = tra.get()) shown->sceneObject()->SetActive(true);
                 if (effects) effects->SpawnFromPool("effect", glm::vec3(_startPoint, 0.0f), glm::quat(1, 0, 0, 0));
               })
               .OnComplete([this, i] {
                 // The burst moves in anchored coordinates but the path runs in screen points, so
                 // the position is read again.
                 if (auto* shown = tra.get()) _startPoint = shown->ScreenPosition();
                 StartPath(i);
               });
}

float ResourceSendItem::FlightDuration(const glm::vec3& current) const {
  const float duration = Random::Range(_currentDurationRange.x, _currentDurationRange.y);
  const float full = SquaredDistance(_origin, *_currentPos);
  // A flight that starts on its target has no way to scale by; it takes the plain duration.
  if (full <= 0.0f) return duration;
  // The ratio uses squared distances: launched 100 from the target and now 50 from it, the icon
  // gets 2500 / 10000, a quarter of the drawn duration. A burst away from the target makes the
  // flight longer.
  return duration * SquaredDistance(current, *_currentPos) / full;
}

void ResourceSendItem::StartPath(int i) {
  Platform::UI::RectTransform* icon = tra.get();
  if (!icon) {
    OnComplete();
    return;
  }
  const glm::vec3 start(_startPoint, 0.0f);
  const glm::vec3 startMiddle(Random::Range(_startPoint.x - 200.0f, _startPoint.x + 200.0f),
                              Random::Range(_startPoint.y - 10.0f, _startPoint.y + 200.0f), 0.0f);
  // For an end point of (500, 1000) this lies between x 400 and 600 and y 700 and 800, so the icon
  // nears its target from lower y values.
  const glm::vec3 endMiddle(Random::Range(_endPoint.x - 100.0f, _endPoint.x + 100.0f),
                            Random::Range(_endPoint.y - 300.0f, _endPoint.y - 200.0f), 0.0f);
  const glm::vec3 end(_endPoint, 0.0f);
  if (_isOtherSend) {
    _path = {start, startMiddle, end};
  } else {
    _path = {start, startMiddle, endMiddle, end};
  }

  const float duration = FlightDuration(glm::vec3(icon->ScreenPosition(), 0.0f));
  _tween = Tweens::Float(0.0f, 1.0f, duration,
                         [this](float t) {
                           if (auto* shown = tra.get()) shown->SetScreenPosition(glm::vec2(CatmullRomPoint(_path, t)));
                         })
               .SetTarget(tra)
               .SetDelay(0.01f * static_cast<float>(i))
               .SetEase(Ease::InSine)
               .OnComplete([this] {
                 // Clearing the handle first keeps OnComplete from killing the tween that is
                 // calling it.
                 _tween = {};
                 OnComplete();
               });
}

void ResourceSendItem::OnComplete() {
  if (_tween.IsActive()) _tween.Kill();
  _tween = {};
  Events::VornBus::Publish(Events::SoundEvents::PLAY_SERIES, {WhichSound::CoinArrive, kSoundSpacing});
  // A flight to another place leaves the counter alone; only the callback hears of its amount.
  if (!_isOtherSend) {
    auto update = std::make_shared<Events::ResourceEvents::OnUpdateView>();
    update->ChangeAmount = _amountReward;
    update->Type = resourceType;
    Events::VornBus::Publish(update);
  }
  if (_onComplete) _onComplete(_amountReward, resourceType);
  if (auto* icon = tra.get()) icon->sceneObject()->SetActive(false);
  _isActive = false;
}

}  // namespace Vorn::Game::ResourceSender

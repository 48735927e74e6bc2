/*
 * Keeps the amount and text shown for each resource kind and publishes every new value as
 * OnSendResourceChange. Balance messages arrive in two ways: OnResourceChange sets gold straight
 * to the balance, while OnUpdateView adds a landed amount to what is shown. Both end in
 * SetTextView, the one place that changes the shown values of a kind. The maps behind it are
 * filled from the scene's counters on first use.
 */
#include "Runtime/Game/Resource/ResourceView.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "Platform/Animation/Animator.h"
#include "Platform/UI/Text.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Resource/ResourceManager.h"
#include "Runtime/Game/Resource/ResourcePresenter.h"
#include "Runtime/Utils/SaturatingMath.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Resource {

using Events::ResourceEvents;

namespace {

void PlayChange(const std::vector<Platform::Ref<Platform::Animator>>& animators) {
  for (const auto& animator : animators) {
    if (animator) animator->Play("change", 0, 0.0f);
  }
}

// from_chars leaves value untouched when it finds no number or one too large for int, so both give
// 0. "12K" gives 12, as reading stops at the first other character.
int ParseNumber(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

void ResourceView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  builder.Register<ResourcePresenter>(Platform::DI::Lifetime::Singleton, [this](Platform::DI::Resolver&) {
    return std::make_shared<ResourcePresenter>(*this);
  });
}

const std::map<ResourceType, ResourceSource>& ResourceView::Resources() {
  if (_resources.empty() && !resources.empty()) {
    for (const auto& source : resources) {
      // emplace keeps the first counter of a kind; a second one of the same kind is left out of
      // the map, though its texts are still set to "0". The map holds copies, so later edits to
      // resources do not reach it.
      _resources.emplace(source.resourceType, source);
      for (const auto& text : source.txts) {
        if (text) text->SetText("0");
      }
    }
  }
  return _resources;
}

const std::map<const Platform::UI::Text*, int>& ResourceView::TxtSources() {
  if (_txtSources.empty() && !resources.empty()) {
    for (const auto& source : resources) {
      for (const auto& text : source.txts) {
        // Resources() sets these same texts to "0", so whichever of the two runs first decides the
        // numbers found here.
        if (text) _txtSources.emplace(text.get(), ParseNumber(text->text()));
      }
    }
  }
  return _txtSources;
}

std::map<ResourceType, std::string>& ResourceView::StringSourceFormattedStr() {
  if (_stringSourcesFormattedStr.empty() && !resources.empty()) {
    for (const auto& source : resources) _stringSourcesFormattedStr.emplace(source.resourceType, "0");
  }
  return _stringSourcesFormattedStr;
}

std::map<ResourceType, int>& ResourceView::IntSourceFormattedStr() {
  if (_intSourcesFormattedStr.empty() && !resources.empty()) {
    for (const auto& source : resources) _intSourcesFormattedStr.emplace(source.resourceType, 0);
  }
  return _intSourcesFormattedStr;
}

bool ResourceView::HasSource(ResourceType type) { return Resources().contains(type); }

void ResourceView::SetTextView(ResourceType type, int amount, const std::string& prefix, const std::string& suffix,
                               bool isChange, const std::vector<Platform::Ref<Platform::Animator>>& animators,
                               int changeAmount) {
  if (!HasSource(type)) {
    Utils::VornLogger::LogWarning("No counter for resource " + std::to_string(static_cast<int>(type)));
    return;
  }
  auto& shownAmounts = IntSourceFormattedStr();
  auto& shownTexts = StringSourceFormattedStr();
  // For a change the passed amount is ignored: with 120 shown and a changeAmount of 30, the new
  // amount is 150.
  if (isChange) amount = Utils::SaturatingAdd(shownAmounts[type], changeAmount);
  shownAmounts[type] = amount;
  shownTexts[type] = prefix + std::to_string(amount) + suffix;

  auto shown = std::make_shared<ResourceEvents::OnSendResourceChange>();
  shown->Type = type;
  shown->Amount = amount;
  shown->FormattedAmount = shownTexts[type];
  Events::VornBus::Publish(shown);

  if (isChange) PlayChange(animators);
}

void ResourceView::OnResourceChange(const std::shared_ptr<ResourceEvents::OnChange>& message) {
  // A gain is left to OnUpdateView, which adds it as the icons land; taking the balance here would
  // show it before they arrive.
  if (!HasSource(message->Type) || message->Type != ResourceType::Gold || message->WaitForSend) return;
  SetTextView(ResourceType::Gold, message->Balance, "", "", false, {}, 0);
}

void ResourceView::OnUpdateView(const std::shared_ptr<ResourceEvents::OnUpdateView>& message) {
  if (!HasSource(message->Type) || message->Type == ResourceType::XP || message->Type == ResourceType::Energy) return;
  int change = message->ChangeAmount;
  if (message->Type == ResourceType::Gold) {
    // A spend made while coins were flying already set the counter to the balance, which holds
    // those coins: a landing never takes the counter past the balance.
    const long long room = static_cast<long long>(ResourceManager::Gold()) - IntSourceFormattedStr()[ResourceType::Gold];
    // With a balance of 150 and 120 shown, a landing of 50 adds only 30. If the counter is already
    // at or above the balance, room is zero or less and nothing is added.
    change = static_cast<int>(std::clamp<long long>(room, 0, std::max(change, 0)));
  }
  // The -1 is never shown, since isChange makes SetTextView work from the shown amount.
  SetTextView(message->Type, -1, "", "", true, Resources().at(message->Type).anims, change);
}

void ResourceView::OnGetOne(const std::shared_ptr<ResourceEvents::OnGetOne>& message) {
  if (!message->OnGet) return;
  message->OnGet(IntSourceFormattedStr()[message->Type], StringSourceFormattedStr()[message->Type], nullptr);
}

}  // namespace Vorn::Game::Resource

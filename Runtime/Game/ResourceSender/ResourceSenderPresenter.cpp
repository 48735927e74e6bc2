/*
 * Turns balance changes into icon flights, or holds them back until they can be seen. A gain is
 * added to the pile of its kind, and PileStep hands a non-empty pile to the view if the main menu
 * flag is up. A context change works that flag out again from the context stack and sends whatever
 * has been waiting. OnSend goes straight to the view, past both piles and flag. Initialize has to
 * run first, since it connects the three handlers to the bus.
 */
#include "Runtime/Game/ResourceSender/ResourceSenderPresenter.h"

#include <algorithm>
#include <utility>

#include "Platform/Render/Color.h"
#include "Runtime/Events/ContextEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/ResourceSender/ResourceSenderView.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::ResourceSender {

using Context::GameContext;
using Context::VornContext;
using Events::ResourceEvents;
using Events::VornBus;
using Resource::ResourceType;

namespace {

const char* ContextName(GameContext context) {
  // Looked up by enumerator value, so the order here has to match GameContext; a value of 22 or
  // more falls past the end and gives "Unknown".
  static constexpr const char* kNames[] = {
      "None",     "MainMenu",      "SettingsPanel",    "ShopPanel",         "SkinPanel",
      "Inlevel",  "LoadingGame",   "Transition",       "Success",           "Fail",
      "Cauldron", "HiddenTemple",  "Race",             "RaceStart",         "PlayEntry",
      "IAPGoldPopup", "IAPGoldLitePopup", "IAPEnergyPopup", "IAPEnergyLitePopup", "IAPTicketPopup",
      "FirstEntryPopup", "EndOLeaguePopup"};
  const auto index = static_cast<std::size_t>(context);
  return index < std::size(kNames) ? kNames[index] : "Unknown";
}

}  // namespace

ResourceSenderPresenter::ResourceSenderPresenter(ResourceSenderView& senderView,
                                                 std::shared_ptr<ResourceSenderService> senderService)
    : view(senderView),
      service(std::move(senderService)),
      piles{{ResourceType::Gold}, {ResourceType::Diamond}, {ResourceType::Ticket}, {ResourceType::XP},
            {ResourceType::Energy}} {}

void ResourceSenderPresenter::Initialize() {
  VornBus::Subscribe(this, &ResourceSenderPresenter::ListenResourceChange);
  VornBus::Subscribe(Events::ContextEvents::ON_CONTEXT_CHANGE, this, &ResourceSenderPresenter::OnContextChange);
  VornBus::Subscribe(this, &ResourceSenderPresenter::OnSend);
}

int ResourceSenderPresenter::PendingAmount(ResourceType type) const {
  for (const Pile& pile : piles) {
    if (pile.type == type) return pile.total;
  }
  return 0;
}

// With `add` false nothing is piled and the call only tries to send. Off the menu, gains of 30 and
// then 20 leave a total of 50, which later goes out as one flight of 50.
void ResourceSenderPresenter::PileStep(ResourceType messageType, Pile& pile, int change, bool add) {
  if (add && messageType == pile.type) pile.total += change;
  if (_isMainPageShowed && pile.total >= 1) {
    pile.sent = true;
    // Emptied before the view is called, so nothing that runs during ShowIt can find and send the
    // same total again.
    const int amount = std::exchange(pile.total, 0);
    view.ShowIt(pile.type, amount, _lastClickPosition, false, nullptr, std::nullopt, 1.0f, std::nullopt);
  }
}

void ResourceSenderPresenter::ListenResourceChange(const std::shared_ptr<ResourceEvents::OnChange>& message) {
  if (message->ChangeAmount >= 0) {
    _lastClickPosition = Extensions::ButtonExtensions::LastClickPosition;
    // Each pile gets a step, but only the one matching the message's type grows.
    for (Pile& pile : piles) PileStep(message->Type, pile, message->ChangeAmount, true);
    return;
  }
  // A spend is shown on the counter at once as the new balance, which already leaves out the coins
  // still waiting to fly; flying them later would count them twice.
  for (Pile& pile : piles) {
    // The whole pile goes, not just the amount spent: with 50 waiting, a spend of 10 leaves 0.
    if (pile.type == message->Type && pile.total > 0) pile.total = 0;
  }
}

void ResourceSenderPresenter::OnContextChange(GameContext context) {
  Utils::VornLogger::Log(ContextName(context), Platform::Color::green());
  const auto& stack = VornContext::ActiveGameContexts();
  // The whole stack is searched rather than the new context alone, so the menu still counts as
  // shown with a popup above it.
  if (std::find(stack.begin(), stack.end(), GameContext::MainMenu) != stack.end()) {
    _isMainPageShowed = true;
    _lastClickPosition = Extensions::ButtonExtensions::LastClickPosition;
    for (Pile& pile : piles) PileStep(pile.type, pile, 0, false);
    return;
  }
  _isMainPageShowed = false;
  for (Pile& pile : piles) pile.sent = false;
}

void ResourceSenderPresenter::OnSend(const std::shared_ptr<ResourceEvents::OnSend>& message) {
  // Nothing to fly, but the caller still gets its callback, with 0, so a requester waiting for the
  // landing is not left hanging.
  if (message->ChangeAmount < 1) {
    if (message->OnComplete) message->OnComplete(0, message->ResourceType);
    return;
  }
  view.ShowIt(message->ResourceType, message->ChangeAmount, message->StartPosition, true, message->OnComplete,
              message->TargetPosition, message->Scale > 0.0f ? message->Scale : 1.0f, message->DurationRange);
}

}  // namespace Vorn::Game::ResourceSender

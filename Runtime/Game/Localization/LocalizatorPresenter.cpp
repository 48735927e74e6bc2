/*
 * Redraws the scene's texts whenever the language table changes. Initialize hooks SetAllTextboxes
 * to the change event, each run pulls the strings through the static LocalizatorService::Localize,
 * and Dispose removes the hook.
 */
#include "Runtime/Game/Localization/LocalizatorPresenter.h"

#include <utility>

#include "Runtime/Events/LocalizatorEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Localization/LocalizatorService.h"

namespace Vorn::Game::Localization {

using Events::LocalizatorEvents;
using Events::VornBus;

LocalizatorPresenter::LocalizatorPresenter(std::shared_ptr<LocalizatorView> view,
                                           std::shared_ptr<ILocalizatorService> service)
    : localizatorView(std::move(view)), localizatorService(std::move(service)) {}

void LocalizatorPresenter::Initialize() {
  subscribed = true;
  VornBus::Subscribe(LocalizatorEvents::ON_CHANGE, this, &LocalizatorPresenter::SetAllTextboxes);
}

// Works from ids, not from the strings on screen, so it can be repeated after every language
// change. An id the table lacks blanks its text, because Localize then returns an empty string.
void LocalizatorPresenter::SetAllTextboxes() {
  for (const LocalizedUiText& entry : localizatorView->uiTextEntries) {
    if (Platform::UI::Text* text = entry.textHolder.get()) {
      text->SetSupportRichText(true);
      text->SetText(LocalizatorService::Localize(entry.id));
    }
  }
  for (const LocalizedWorldText& entry : localizatorView->worldTextEntries) {
    if (Platform::WorldText* text = entry.textHolder.get()) {
      text->SetSupportRichText(true);
      text->SetText(LocalizatorService::Localize(entry.id));
    }
  }
}

void LocalizatorPresenter::Dispose() {
  // Makes a second Dispose, or one without Initialize, do nothing.
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(LocalizatorEvents::ON_CHANGE, this, &LocalizatorPresenter::SetAllTextboxes);
}

}  // namespace Vorn::Game::Localization

/*
 * Holds typed text and edit keys in one queue, in call order, until an input-stage hook replays
 * them on the focused field. The hook is added by the first queued entry, and a player reset
 * empties the queue.
 */
#include "Platform/UI/TextEntry.h"

#include <memory>
#include <variant>
#include <vector>

#include "Platform/Log/Fence.h"
#include "Platform/Loop/Player.h"
#include "Platform/UI/InputField.h"

namespace Platform::UI {
namespace {

using Entry = std::variant<std::string, EditKey>;

struct State {
  std::vector<Entry> queue;
  std::weak_ptr<int> hookToken;  // expires when the player drops our hook
};

State& S() {
  static State s;
  static const bool registered = [] {
    Player::AddResetHandler([] { S().queue.clear(); });
    return true;
  }();
  (void)registered;
  return s;
}

void Apply() {
  std::vector<Entry> queue;
  // Swapping first leaves entries queued by a field's listeners for the next run and keeps this
  // loop's vector unchanged.
  queue.swap(S().queue);
  for (const Entry& entry : queue) {
    // Focus is read again for each entry, since an earlier one, such as Return, may have ended the
    // edit.
    InputField* field = InputField::focusedField();
    if (!field) continue;
    Fence([&] {
      if (const auto* text = std::get_if<std::string>(&entry)) {
        field->Type(*text);
        return;
      }
      switch (std::get<EditKey>(entry)) {
        case EditKey::Backspace: field->DeleteBack(); break;
        case EditKey::Return: field->EndEdit(); break;
        case EditKey::Escape: field->CancelEdit(); break;
      }
    });
  }
}

void Queue(Entry entry) {
  State& s = S();
  // The hook's lambda keeps the token alive, so an expired token means no hook is installed and
  // one must be added.
  if (s.hookToken.expired()) {
    auto token = std::make_shared<int>(0);
    s.hookToken = token;
    Player::AddHook(LoopStage::Input, [token] { Apply(); }, TextEntry::kApplyOrder);
  }
  s.queue.push_back(std::move(entry));
}

}  // namespace

void TextEntry::Type(const std::string& text) {
  if (!text.empty()) Queue(text);
}

void TextEntry::Press(EditKey key) { Queue(key); }

InputField* TextEntry::Focused() { return InputField::focusedField(); }

int TextEntry::Pending() { return static_cast<int>(S().queue.size()); }

}  // namespace Platform::UI

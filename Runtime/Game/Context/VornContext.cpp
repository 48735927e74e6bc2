/*
 * Keeps one process-wide stack of the contexts the player is in, with the current one on top. A
 * table gives each context a level, and creating one first cuts the stack down to that level. Each
 * change to the stack through create or destroy is followed by a bus message carrying the new top.
 */
#include "Runtime/Game/Context/VornContext.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "Runtime/Events/ContextEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Context {
namespace {

using Utils::VornLogger;

// One row per context: the enumerator's spelling for logs and traces, the name handed out by
// CurrentContext, and the level that decides how much of the stack survives its creation.
struct Entry {
  GameContext context;
  const char* enumerator;
  const char* name;
  int level;
};

// Every context the game can be in; RaceStart has no row and cannot be created.
constexpr Entry kContexts[] = {
    {GameContext::None, "None", "none", -1},
    {GameContext::LoadingGame, "LoadingGame", "loading_game", 0},
    {GameContext::MainMenu, "MainMenu", "main_menu", 0},
    {GameContext::Inlevel, "Inlevel", "in_level", 0},
    {GameContext::SettingsPanel, "SettingsPanel", "settings_panel", 1},
    {GameContext::ShopPanel, "ShopPanel", "shop_panel", 1},
    {GameContext::SkinPanel, "SkinPanel", "skin_panel", 1},
    {GameContext::Transition, "Transition", "transition", 1},
    {GameContext::Success, "Success", "success_panel", 1},
    {GameContext::Fail, "Fail", "fail_panel", 1},
    {GameContext::Cauldron, "Cauldron", "minievent_cauldron", 1},
    {GameContext::HiddenTemple, "HiddenTemple", "minievent_hiddentemple", 1},
    {GameContext::Race, "Race", "minievent_race", 1},
    {GameContext::PlayEntry, "PlayEntry", "play_entry", 1},
    {GameContext::IAPGoldPopup, "IAPGoldPopup", "gold_iap_popup", 2},
    {GameContext::IAPGoldLitePopup, "IAPGoldLitePopup", "goldlite_iap_popup", 2},
    {GameContext::IAPEnergyPopup, "IAPEnergyPopup", "energy_iap_popup", 2},
    {GameContext::IAPEnergyLitePopup, "IAPEnergyLitePopup", "energylite_iap_popup", 2},
    {GameContext::IAPTicketPopup, "IAPTicketPopup", "ticket_iap_popup", 2},
    {GameContext::FirstEntryPopup, "FirstEntryPopup", "first_entry_popup", 1},
    {GameContext::EndOLeaguePopup, "EndOLeaguePopup", "end_of_league_popup", 1},
};

void PublishChange() {
  Events::VornBus::Publish(Events::ContextEvents::ON_CONTEXT_CHANGE, VornContext::CurrentContextType());
}

}  // namespace

// The map is built on the first call and never changed afterwards, so the returned pointers stay
// valid. Null means the context has no row.
const VornContext::ContextInfo* VornContext::Find(GameContext context) {
  static const std::map<GameContext, ContextInfo> contextNames = [] {
    std::map<GameContext, ContextInfo> names;
    for (const Entry& e : kContexts) names.emplace(e.context, ContextInfo{e.name, e.level});
    return names;
  }();
  auto it = contextNames.find(context);
  return it == contextNames.end() ? nullptr : &it->second;
}

// RaceStart is answered by hand because it has no row; a number outside the enumeration gives
// null.
const char* VornContext::EnumeratorName(GameContext context) {
  if (context == GameContext::RaceStart) return "RaceStart";
  for (const Entry& e : kContexts) {
    if (e.context == context) return e.enumerator;
  }
  return nullptr;
}

std::vector<GameContext>& VornContext::Stack() {
  static std::vector<GameContext> gameContexts;
  return gameContexts;
}

void VornContext::CreateContext(GameContext context) {
  const ContextInfo* info = Find(context);
  if (!info) {
    const char* enumerator = EnumeratorName(context);
    VornLogger::LogError(fmt::format("Context {} has no name and level; it is not created",
                                     enumerator ? enumerator : std::to_string(static_cast<int>(context))));
    return;
  }
  auto& stack = Stack();
  if (info->level == 0) {
    // A level 0 context replaces the whole stack, whatever was open.
    stack.assign(1, context);
  } else {
    // The level is the number of entries kept. With MainMenu, ShopPanel and IAPGoldPopup stacked,
    // creating SettingsPanel (level 1) leaves MainMenu and SettingsPanel. None has level -1,
    // clamped to 0 because a negative value would turn into a huge size and nothing would be
    // popped.
    const auto keep = static_cast<std::size_t>(std::max(info->level, 0));
    while (stack.size() > keep) stack.pop_back();
    stack.push_back(context);
  }
  PublishChange();
  VornLogger::Log(fmt::format("Context Created: {} at level {}", EnumeratorName(context), info->level));
}

void VornContext::DestroyContext(GameContext context) {
  auto& stack = Stack();
  auto it = std::find(stack.begin(), stack.end(), context);
  if (it == stack.end()) return;
  // The context may sit below the top; those above it stay open and move down one place.
  stack.erase(it);
  const ContextInfo* info = Find(context);  // only contexts with a row get on the stack
  VornLogger::Log(fmt::format("Context Destroyed: {} from level {}", info->name, info->level));
  PublishChange();
}

void VornContext::DestroyLastContext() {
  auto& stack = Stack();
  // The bottom context is never removed here, and with fewer than two entries nothing is
  // published.
  if (stack.size() < 2) return;
  const GameContext removed = stack.back();
  stack.pop_back();
  const ContextInfo* info = Find(removed);
  VornLogger::Log(fmt::format("Context Destroyed: {} from level {}", info->name, info->level));
  PublishChange();
}

GameContext VornContext::CurrentContextType() {
  const auto& stack = Stack();
  // An empty stack reads the same as one with None on top.
  return stack.empty() ? GameContext::None : stack.back();
}

std::string VornContext::CurrentContext() {
  const auto& stack = Stack();
  if (stack.empty()) return "none";
  // Safe to dereference, since CreateContext pushes only contexts that have a row.
  return Find(stack.back())->name;
}

const std::vector<GameContext>& VornContext::ActiveGameContexts() { return Stack(); }

void VornContext::ResetForTests() { Stack().clear(); }

std::string TraceText(GameContext context) {
  const char* name = VornContext::EnumeratorName(context);
  // A number without an enumerator is traced alone: 12 gives "12 Race", 99 gives just "99".
  return std::to_string(static_cast<int>(context)) + (name ? std::string(" ") + name : std::string());
}

}  // namespace Vorn::Context

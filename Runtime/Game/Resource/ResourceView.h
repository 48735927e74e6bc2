#pragma once
// The gold counter (and the counters of other kinds a scene shows). Spends show at once; gains are
// added icon by icon as the flying coins land.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Scene/Ref.h"
#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/Game/RegisterModule.h"
#include "Runtime/Game/Resource/ResourceSource.h"

namespace Vorn::Game::Resource {

class ResourceView : public RegisterModule {
 public:
  /// The counters, set on the scene object.
  std::vector<ResourceSource> resources;

  /// Adds the view and ResourcePresenter (singleton).
  void Register(Platform::DI::ScopeBuilder& builder) override;

  /// The counters by kind, built on the first read (which also sets every text to "0").
  const std::map<ResourceType, ResourceSource>& Resources();
  /// Each counter text with the number it held when first read.
  const std::map<const Platform::UI::Text*, int>& TxtSources();
  /// The text each kind shows ("0" at first).
  std::map<ResourceType, std::string>& StringSourceFormattedStr();
  /// The amount each kind shows (0 at first).
  std::map<ResourceType, int>& IntSourceFormattedStr();

  /// Shows `amount` (or, when `isChange`, the shown amount plus `changeAmount`) as prefix + amount +
  /// suffix, publishes ResourceEvents::OnSendResourceChange and, when `isChange`, plays "change" on
  /// `animators`.
  void SetTextView(ResourceType type, int amount, const std::string& prefix, const std::string& suffix,
                   bool isChange, const std::vector<Platform::Ref<Platform::Animator>>& animators, int changeAmount);

  void OnResourceChange(const std::shared_ptr<Events::ResourceEvents::OnChange>& message);
  void OnUpdateView(const std::shared_ptr<Events::ResourceEvents::OnUpdateView>& message);
  void OnGetOne(const std::shared_ptr<Events::ResourceEvents::OnGetOne>& message);

 private:
  bool HasSource(ResourceType type);

  std::map<ResourceType, ResourceSource> _resources;
  std::map<const Platform::UI::Text*, int> _txtSources;
  std::map<ResourceType, std::string> _stringSourcesFormattedStr;
  std::map<ResourceType, int> _intSourcesFormattedStr;
  int _xpCurrentLevel = 0;  // not used
};

}  // namespace Vorn::Game::Resource

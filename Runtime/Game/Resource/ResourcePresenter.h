#pragma once
// Starts the gold counter: shows the saved balance, then follows the balance messages.

namespace Vorn::Game::Resource {

class ResourceView;

class ResourcePresenter {
 public:
  explicit ResourcePresenter(ResourceView& view) : currencyView(view) {}

  /// Shows the balance and subscribes the view to OnChange, OnUpdateView and OnGetOne, in that order.
  void Initialize();
  /// Shows the saved gold balance.
  void SetAllText();

 private:
  ResourceView& currencyView;
};

}  // namespace Vorn::Game::Resource

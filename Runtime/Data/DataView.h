#pragma once
// The process-wide holder of the game state. Every area reads and writes the model through Data(), on
// the main thread only.

#include <memory>

#include "Runtime/Data/DataModel.h"
#include "Runtime/Extensions/FieldUtils.h"

namespace Vorn::Data {

class DataView {
 public:
  /// The one model; made with every default on first access when the holder is empty.
  static DataModel& Data();
  /// Replaces the model for every later reader; an empty pointer empties the holder.
  static void SetData(std::shared_ptr<DataModel> model);
  static void SetData(DataModel model);
  /// The current model as a shared object, for code that keeps it: after a replacement it still holds
  /// the earlier model and sees no later change.
  static std::shared_ptr<DataModel> Shared();
  /// Empties the holder, so that the next access makes a fresh default model.
  static void Clear();

 private:
  static std::shared_ptr<DataModel>& Holder();
};

}  // namespace Vorn::Data

/// FieldUtils::GetFieldName(VORN_FIELD(DataModel, name)) reads the field from the one game state.
template <>
struct Vorn::Extensions::FieldSource<Vorn::Data::DataModel> {
  static const Vorn::Data::DataModel& Get() { return Vorn::Data::DataView::Data(); }
};

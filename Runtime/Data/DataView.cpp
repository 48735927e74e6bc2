/*
 * Holds the one game model behind a lazily filled shared pointer.
 */
#include "Runtime/Data/DataView.h"

namespace Vorn::Data {

std::shared_ptr<DataModel>& DataView::Holder() {
  static std::shared_ptr<DataModel> data;
  return data;
}

// The reference lives only while the model has an owner, so fetch it again after SetData or Clear.
DataModel& DataView::Data() { return *Shared(); }

std::shared_ptr<DataModel> DataView::Shared() {
  auto& data = Holder();
  if (!data) data = std::make_shared<DataModel>();
  return data;
}

void DataView::SetData(std::shared_ptr<DataModel> model) { Holder() = std::move(model); }

void DataView::SetData(DataModel model) { Holder() = std::make_shared<DataModel>(std::move(model)); }

void DataView::Clear() { Holder().reset(); }

}  // namespace Vorn::Data

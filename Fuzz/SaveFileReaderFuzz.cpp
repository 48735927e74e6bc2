// Fuzz target of the save-file reader: any bytes must be read or refused, never crash, hang or leak;
// whatever is read must be written as a text that reads back as the same model.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Runtime/Data/DataModelJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Vorn::Data::DataModel model;
  std::string error;
  if (!Vorn::Data::ReadDataModel(text, model, error)) return 0;
  const std::string written = Vorn::Data::WriteDataModel(model);
  Vorn::Data::DataModel again;
  if (!Vorn::Data::ReadDataModel(written, again, error)) std::abort();  // the writer wrote what the reader refuses
  if (Vorn::Data::WriteDataModel(again) != written) std::abort();       // a second round changed the file
  return 0;
}

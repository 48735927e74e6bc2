#pragma once
// Marks a type whose values are stored as JSON objects in the save file.

namespace Vorn::Data {

class ICustomType {
 public:
  virtual ~ICustomType() = default;
};

}  // namespace Vorn::Data

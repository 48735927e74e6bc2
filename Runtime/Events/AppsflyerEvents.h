#pragma once
// Messages of the attribution service.
#include <string>
#include <utility>

namespace Vorn::Events {

struct AppsflyerEvents {
  AppsflyerEvents() = delete;

  // One entry of the conversion data.
  class OnConversionDataReceived {
   public:
    OnConversionDataReceived(std::string key, std::string value) : key_(std::move(key)), value_(std::move(value)) {}

    const std::string& Key() const { return key_; }
    const std::string& Value() const { return value_; }

   private:
    std::string key_;
    std::string value_;
  };
};

}  // namespace Vorn::Events

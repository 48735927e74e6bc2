#pragma once
// Readable type names for the container's messages ("Vorn::Game::Level::LevelManager").

#include <string>
#include <typeinfo>

namespace Platform::DI {

std::string DemangledName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = DemangledName(typeid(T));
    return name;
}

}  // namespace Platform::DI

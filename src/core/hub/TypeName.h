#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace KV {

// The demangled name of a type without its namespaces and template arguments' namespaces.
std::string SimpleTypeName(const std::type_info& type);

template <typename T>
const std::string& TypeNameOf() {
    static const std::string name = SimpleTypeName(typeid(T));
    return name;
}

} // namespace KV

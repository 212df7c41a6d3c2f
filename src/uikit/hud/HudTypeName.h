#pragma once
#include <string>
#include <typeinfo>

namespace KV {

// The full (namespace-qualified) name of a type, as the HUD's log lines give it.
std::string HudFullTypeName(const std::type_info& type);

} // namespace KV

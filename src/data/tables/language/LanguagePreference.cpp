#include "data/tables/language/LanguagePreference.h"

#include <optional>

namespace KV {
namespace {
// Held for the process until the device preference store is wired in.
std::optional<std::string>& stored() {
    static std::optional<std::string> value;
    return value;
}
} // namespace

std::string LanguagePreference::Read() { return stored().value_or(std::string()); }

void LanguagePreference::Write(const std::string& code) { stored() = code; }

} // namespace KV

/*
 * Turns a compiler-made type name into a short readable one: demangles it, strips anonymous
 * namespaces, then copies it token by token without the qualifiers.
 */
#include "core/hub/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace KV {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Goes first because the space inside this marker would make the loop below flush "(anonymous"
    // into the result.
    for (std::size_t at; (at = full.find("(anonymous namespace)::")) != std::string::npos;)
        full.erase(at, 23);
    // Drop namespace qualifiers outside template brackets: "KV::Pool<KV::Foo>" -> "Pool<Foo>".
    std::string out;
    std::string token;
    for (std::size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        // Everything gathered since the last delimiter was a qualifier, so it is dropped.
        if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            token.clear();
            ++i;
            continue;
        }
        if (c == '<' || c == '>' || c == ',' || c == ' ') {
            out += token;
            out += c;
            token.clear();
            continue;
        }
        token += c;
    }
    out += token;
    return out;
}

} // namespace KV

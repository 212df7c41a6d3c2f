#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace KV {

// One argument of a static call into the device SDK. A secret one (a key, an id of
// an account) reaches the device but is never written to the log.
struct BridgeArg {
    std::variant<std::int32_t, std::string> value;
    bool secret = false;

    BridgeArg(std::int32_t number) : value(number) {}
    BridgeArg(std::string text, bool isSecret = false) : value(std::move(text)), secret(isSecret) {}
    BridgeArg(const char* text) : value(std::string(text)) {}
    static BridgeArg Secret(std::string text) { return BridgeArg(std::move(text), true); }

    bool operator==(const BridgeArg&) const = default;
    // The value as the log shows it ("(hidden)" for a secret).
    std::string LogText() const;
};

// A static call on one class of the device SDK: class, method, arguments in order.
struct BridgeCall {
    std::string className;
    std::string method;
    std::vector<BridgeArg> args;

    bool operator==(const BridgeCall&) const = default;
    // "class.method(arg, arg)" with secrets hidden.
    std::string LogText() const;
};

} // namespace KV

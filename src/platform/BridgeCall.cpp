/*
 * Turns a bridge call into log text; each argument renders itself and tests its secret flag before
 * its value is touched.
 */
#include "platform/BridgeCall.h"

namespace KV {

std::string BridgeArg::LogText() const {
    if (secret) return "(hidden)";
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    return "\"" + std::get<std::string>(value) + "\"";
}

std::string BridgeCall::LogText() const {
    std::string text = className + "." + method + "(";
    // The separator precedes all but the first argument.
    for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i].LogText();
    return text + ")";
}

} // namespace KV

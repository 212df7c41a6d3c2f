/*
 * Forwards messages to the engine log, testing the switch on each call, so a change to it takes
 * effect with the next message.
 */
#include "core/helpers/Log.h"

#include "core/define/Define.h"
#include "engine/core/Log.h"

namespace KV {

void Log::Info(const std::string& msg) {
    if (Define::Setting::DebugBool) engine::log::InfoText(msg);
}
void Log::Warning(const std::string& msg) {
    if (Define::Setting::DebugBool) engine::log::WarningText(msg);
}
void Log::Error(const std::string& msg) {
    if (Define::Setting::DebugBool) engine::log::ErrorText(msg);
}

} // namespace KV

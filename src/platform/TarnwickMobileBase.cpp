/*
 * Prefixes the wrapper's lines and writes them at info level.
 */
#include "platform/TarnwickMobileBase.h"

#include "engine/core/Log.h"

namespace KV {

void TarnwickMobileBase::TarnwickLog(const std::string& text) {
    if (isDebug) engine::log::Info("Tarnwick->{}", text);
}

} // namespace KV

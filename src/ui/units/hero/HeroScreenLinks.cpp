/*
 * Logs a skipped hero screen page by name, once per name, using a set kept in the singleton.
 */
#include "ui/units/hero/HeroScreenLinks.h"

#include "core/hub/SingletonHub.h"
#include "engine/core/Log.h"

namespace KV {

// The insert reports false for a name already in the set, so a repeated call returns before it
// logs.
void HeroScreenLinks::SkipOnce(const std::string& what) {
    if (!Singleton<HeroScreenLinks>::Dock().said_.insert(what).second) return;
    engine::log::Info("[UI] hero screens: {} is not built yet, skipped", what);
}

} // namespace KV

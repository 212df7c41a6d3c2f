/*
 * Finds the links without creating the hub when none exists yet.
 */
#include "progression/run/RunLinks.h"

#include "core/hub/SingletonHub.h"

namespace KV {

RunLinks* RunLinks::Find() {
    if (!SingletonHub::HasInstance()) return nullptr;
    return SingletonHub::Instance().Find<RunLinks>();
}

} // namespace KV

/*
 * Returns the stored device id, or makes a random one and stores it before returning; an empty
 * stored text counts as none.
 */
#include "platform/DeviceId.h"

#include <uuid/uuid.h>

#include "core/hub/ASingleton.h"
#include "core/hub/SingletonHub.h"
#include "data/store/PrefCentre.h"

namespace KV {

std::string DeviceId::Get() {
    PrefCentre& prefs = Singleton<PrefCentre>::Dock();
    std::string id = prefs.GetString(PrefKey);
    if (!id.empty()) return id;
    uuid_t raw;
    uuid_generate_random(raw);
    // 36 characters plus the terminating zero.
    char text[37];
    uuid_unparse_lower(raw, text);
    id = text;
    prefs.SetString(PrefKey, id);
    return id;
}

} // namespace KV

/*
 * Supplies the download address, read afresh from the environment on every call, and an animation
 * table built once, on the first call, and then shared by reference.
 */
#include "core/define/Define.h"

#include <cstdlib>

namespace KV {

std::string Define::WebUrl() {
    // A set but empty variable falls back to the default; a given address is returned unchanged,
    // with no trailing slash added.
    if (const char* url = std::getenv("BASTION_DOWNLOAD_URL"); url && *url) return url;
    return "http://127.0.0.1:8080/VesperAssetBundles/";
}

const std::map<Define::AnimationType, std::int32_t>& Define::AnimationConditionMap() {
    static const std::map<AnimationType, std::int32_t> map = [] {
        std::map<AnimationType, std::int32_t> m;
        // The bound 5 is the last AnimationType value, so a new enumerator needs a higher bound to
        // get an entry; attack, for example, maps to 2.
        for (int v = 0; v <= 5; ++v) m[static_cast<AnimationType>(v)] = v;
        return m;
    }();
    return map;
}

} // namespace KV

#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// The save's preset line-up text "PreSetDeployTroops" as the battle reads it: unit
// ids joined by "_", the last one the hero.
struct PresetLineUp {
    // The entries that are whole unit ids, in their order; every other entry is named
    // in a warning line (`reader` names who reads) and skipped.
    static std::vector<std::int32_t> Ids(const std::string& text, const char* reader);
    // The line-up reduced to its hero, "h_h" for the first entry before the last one
    // that names a hero unit, else empty.
    static std::string HeroOnly(const std::string& text);
};

} // namespace KV

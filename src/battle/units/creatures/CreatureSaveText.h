#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KV {

// A creature's text inside the battle save: its star level, then "," and the id of
// each ordinary component, then, with special plugs, "^SP" and "," and each plug's id
// (2,3005,3007^SP,4001). A field that is not a number is logged and left out.
struct CreatureSaveText {
    std::int32_t star = 0;
    // False for an empty text (or an empty star part): it sets star 0 and leaves the
    // mounted components as they are.
    bool hasComponents = false;
    std::vector<std::int32_t> components;
    std::vector<std::int32_t> plugs;

    static CreatureSaveText Read(std::string_view text);
    static std::string Write(std::int32_t star, const std::vector<std::int32_t>& components,
                             const std::vector<std::int32_t>& plugs);
};

} // namespace KV

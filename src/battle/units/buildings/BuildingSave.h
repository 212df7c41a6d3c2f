#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KV {

class AUnit;

// The save text of towers and walls: "props", then ",{id}" for every mounted component
// in mount order, then ",hp:{hp}" with the current hit points. Reading mounts the
// listed components; the hit points are not restored (a restored building starts
// whole). A piece that is not a component id, or an id without a component record,
// is left out with a log line; a text without the head is read as no components.
struct BuildingSave {
    static constexpr const char* Head = "props";

    static std::string Format(const std::vector<std::int32_t>& componentIds, std::int32_t hp);
    // The component ids of a text; `what` names the text in log lines.
    static std::vector<std::int32_t> ComponentIds(std::string_view text, std::string_view what);

    static std::string Write(const AUnit& unit);
    static void Read(AUnit& unit, const std::string& text);
};

} // namespace KV

#pragma once
#include <string>

namespace KV {

class AUnit;

// The save text of towers and walls: "props", then ",{id}" for every mounted component
// in mount order, then ",hp:{hp}" with the current hit points. Reading mounts the
// listed components; the hit points are not restored (a restored building starts
// whole). A piece that is not a component id, or an id without a component record,
// is left out with a log line.
struct BuildingSave {
    static constexpr const char* Head = "props";

    static std::string Write(const AUnit& unit);
    static void Read(AUnit& unit, const std::string& text);
};

} // namespace KV

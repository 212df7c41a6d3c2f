// The map texts of a save: the theme, tiles ("T"), pre-units ("U") and deploy areas
// ("BA"). The first byte picks the text; each text that reads is written and read
// again and must come back equal.
#include <string>
#include <tuple>
#include <vector>

#include "battle/map/MapSaveStrings.h"
#include "fuzz/FuzzSupport.h"

using KV::MapSaveStrings;

namespace {

auto Key(const MapSaveStrings::Theme& t) { return std::tie(t.theme, t.gameTime, t.monsterGroup); }
auto Key(const MapSaveStrings::TileUnit& u) { return std::tie(u.unitId, u.saveValue); }
auto Key(const KV::MapUnitItem& u) { return std::tie(u.X, u.Y, u.Tile, u.Point); }
auto Key(const KV::DeployAreaItem& a) { return std::tie(a.X, a.Y, a.Width, a.Length, a.MapGroupID); }

template <typename T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Key(a[i]) != Key(b[i])) return false;
    return true;
}

// Read, write, read: equal lists, and the written text writes back the same.
template <typename Read, typename Write>
void RoundTrip(const std::string& text, Read read, Write write, const char* what) {
    const auto first = read(text);
    const std::string written = write(first);
    const auto second = read(written);
    fuzz::Check(Same(first, second), std::string(what) + ": read, written and read again differs");
    fuzz::Check(write(second) == written, std::string(what) + ": the written text does not write back the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    if (size == 0) return 0;
    const std::string text(fuzz::Text(data + 1, size - 1));
    switch (data[0] % 4) {
        case 0: {
            const auto theme = MapSaveStrings::ReadTheme(text);
            if (!theme) break;
            const auto again = MapSaveStrings::ReadTheme(MapSaveStrings::WriteTheme(*theme));
            fuzz::Check(again && Key(*again) == Key(*theme), "theme: read, written and read again differs");
            break;
        }
        case 1:
            RoundTrip(text, MapSaveStrings::ReadTiles,
                      [](const auto& units) { return MapSaveStrings::WriteTiles(1, units); }, "T");
            break;
        case 2: RoundTrip(text, MapSaveStrings::ReadPreUnits, MapSaveStrings::WritePreUnits, "U"); break;
        case 3: RoundTrip(text, MapSaveStrings::ReadDeployAreas, MapSaveStrings::WriteDeployAreas, "BA"); break;
    }
    return 0;
}

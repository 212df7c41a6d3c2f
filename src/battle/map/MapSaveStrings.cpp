/*
 * Turns a battle's theme, tiles, pre-units and deploy areas into short delimited texts and reads
 * them back. Writer and reader must agree on separators and field order, so a change to one needs
 * the same change in the other. The list readers share a path: Entries checks the tag and cuts the
 * text at "|", then each entry is parsed by itself, so a malformed one costs only itself. No state
 * is kept between calls.
 */
#include "battle/map/MapSaveStrings.h"

#include <string_view>

#include <fmt/format.h>

#include "contracts/SaveText.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

// The entries of a list text after its tag; none when the text is empty or does not
// start with the tag.
std::vector<std::string_view> Entries(std::string_view text, std::string_view tag, const char* what) {
    // The entries are views into the caller's text, which must outlive them.
    if (text.empty()) return {};
    // Either nothing or "|" may follow the tag: "T" and "T|5>a" pass for tag "T", "Tx|5>a" does
    // not.
    if (text.substr(0, tag.size()) != tag || (text.size() > tag.size() && text[tag.size()] != '|')) {
        engine::log::Error("Map text {}: \"{}\" does not start with \"{}\"; no entries read", what, text, tag);
        return {};
    }
    std::vector<std::string_view> entries = SaveText::Split(text.substr(tag.size()), '|');
    entries.erase(entries.begin());  // the empty text before the first "|"
    return entries;
}

// Exactly `count` decimal fields separated by ">".
bool ReadFields(std::string_view entry, std::size_t count, std::int32_t* out) {
    const auto fields = SaveText::Split(entry, '>');
    // A failure on a later field leaves the earlier ones already written to out, so callers drop
    // the array when this returns false.
    if (fields.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!SaveText::ReadInt(fields[i], out[i])) return false;
    return true;
}

} // namespace

std::string MapSaveStrings::WriteTheme(const Theme& theme) {
    return fmt::format("{}|{}|{}", theme.theme, theme.gameTime, theme.monsterGroup);
}

std::optional<MapSaveStrings::Theme> MapSaveStrings::ReadTheme(const std::string& text) {
    const auto parts = SaveText::Split(text, '|');
    Theme theme;
    if (parts.size() == 3 && SaveText::ReadInt(parts[0], theme.theme) && SaveText::ReadInt(parts[1], theme.gameTime) &&
        SaveText::ReadInt(parts[2], theme.monsterGroup))
        return theme;
    engine::log::Error("Map theme text \"{}\" is not \"theme|gameTime|monsterGroup\"", text);
    return std::nullopt;
}

std::string MapSaveStrings::TileSaveValue(std::int32_t hp, std::int32_t x, std::int32_t y) {
    return fmt::format("props,hp:{},ix:{},iz:{}", hp, x, y);
}

std::string MapSaveStrings::WriteTiles(std::size_t tileCount, const std::vector<TileUnit>& units) {
    // tileCount counts all tiles, units only those with a unit: 3 tiles and no units give "T", not
    // the empty text.
    if (tileCount == 0) return {};
    std::string text = TileTag;
    for (const TileUnit& unit : units) text += fmt::format("|{}>{}", unit.unitId, unit.saveValue);
    return text;
}

std::string MapSaveStrings::WritePreUnits(const std::vector<MapUnitItem>& units) {
    if (units.empty()) return {};
    std::string text = PreUnitTag;
    // Tile leads in the text, so ReadPreUnits has to reorder: "U|7>3>4>1" is Tile 7, X 3, Y 4,
    // Point 1.
    for (const MapUnitItem& u : units) text += fmt::format("|{}>{}>{}>{}", u.Tile, u.X, u.Y, u.Point);
    return text;
}

std::string MapSaveStrings::WriteDeployAreas(const std::vector<DeployAreaItem>& areas) {
    if (areas.empty()) return {};
    std::string text = DeployAreaTag;
    for (const DeployAreaItem& a : areas) text += fmt::format("|{}>{}>{}>{}", a.X, a.Y, a.Width, a.Length);
    return text;
}

std::vector<MapSaveStrings::TileUnit> MapSaveStrings::ReadTiles(const std::string& text) {
    std::vector<TileUnit> units;
    for (std::string_view entry : Entries(text, TileTag, "T")) {
        // Cutting at the first ">" lets the save value hold further ">" signs, but not "|", which
        // has already split the entries. "12>props,hp:30,ix:4,iz:5" gives unit 12 and the rest as
        // its value; "12>" gives an empty value.
        const std::size_t at = entry.find('>');
        TileUnit unit;
        if (at == std::string_view::npos || !SaveText::ReadInt(entry.substr(0, at), unit.unitId)) {
            engine::log::Error("Map text T: entry \"{}\" skipped", entry);
            continue;
        }
        unit.saveValue = std::string(entry.substr(at + 1));
        units.push_back(std::move(unit));
    }
    return units;
}

std::vector<MapUnitItem> MapSaveStrings::ReadPreUnits(const std::string& text) {
    std::vector<MapUnitItem> units;
    for (std::string_view entry : Entries(text, PreUnitTag, "U")) {
        std::int32_t f[4];
        if (!ReadFields(entry, 4, f)) {
            engine::log::Error("Map text U: entry \"{}\" skipped", entry);
            continue;
        }
        units.push_back(MapUnitItem{f[1], f[2], f[0], f[3]});
    }
    return units;
}

std::vector<DeployAreaItem> MapSaveStrings::ReadDeployAreas(const std::string& text) {
    std::vector<DeployAreaItem> areas;
    for (std::string_view entry : Entries(text, DeployAreaTag, "BA")) {
        std::int32_t f[4];
        if (!ReadFields(entry, 4, f)) {
            engine::log::Error("Map text BA: entry \"{}\" skipped", entry);
            continue;
        }
        areas.push_back(DeployAreaItem{f[0], f[1], f[2], f[3], 0});
    }
    return areas;
}

} // namespace KV

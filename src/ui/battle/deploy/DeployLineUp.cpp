/*
 * Turns the unit level list into the line-up text and swaps the hero inside the texts of a saved
 * run. Building goes from LevelList through Units to Text. Swapping starts in ReplaceHero, which
 * reads the old hero from the permission text, then rewrites that text and four others.
 */
#include "ui/battle/deploy/DeployLineUp.h"

#include "contracts/SaveText.h"
#include "core/hub/SingletonHub.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "progression/levels/LevelSystem.h"
#include "progression/run/OfferFilters.h"

namespace KV {
namespace {

constexpr std::int32_t HelperFunction = 300;

// The usability check overrides the unit's kind. Heroes drop out in the default case, because Text
// adds the hero's id itself.
bool StaysOffLineUp(const UnitVO& vo) {
    // A unit the battle cannot use is not taken into it.
    if (OfferFilters::UnusableUnit(vo.ID)) return true;
    switch (vo.FunctionType) {
    case UnitVO::FunctionTower:
    case UnitVO::FunctionWall:
    case UnitVO::FunctionCamp:
    case HelperFunction: return true;
    default: return vo.isHeroCreatureUnitVO();
    }
}

// The text with the first category field's list replaced by `to` (the rest as it stands).
std::string ReplaceFirstCategory(const std::string& text, std::int32_t to) {
    // With `to` 101, "a|1:100|2:7" becomes "a|1:101|2:7". Text with no second piece, or no colon
    // in it, comes back unchanged.
    std::vector<std::string_view> pieces = SaveText::Split(text, '|');
    if (pieces.size() < 2) return text;
    const std::size_t colon = pieces[1].find(':');
    if (colon == std::string_view::npos) return text;
    std::string out(pieces[0]);
    out += '|';
    out += pieces[1].substr(0, colon + 1);
    out += std::to_string(to);
    for (std::size_t i = 2; i < pieces.size(); ++i) {
        out += '|';
        out += pieces[i];
    }
    return out;
}

} // namespace

std::vector<std::int32_t> DeployLineUp::Units(const std::vector<Entry>& entries) {
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    std::vector<std::int32_t> ids;
    for (const Entry& entry : entries) {
        if (!entry.unlocked) continue;
        if (StaysOffLineUp(units.GetUnitVOByID(entry.unitId))) continue;
        ids.push_back(entry.unitId);
    }
    return ids;
}

// Hero 100 with units 5 and 7 gives "100_5_7_100"; without units it is "100_100".
std::string DeployLineUp::Text(std::int32_t heroId, const std::vector<std::int32_t>& units) {
    std::string text = std::to_string(heroId);
    for (std::int32_t id : units) text += "_" + std::to_string(id);
    return text + "_" + std::to_string(heroId);
}

std::vector<DeployLineUp::Entry> DeployLineUp::LevelList() {
    std::vector<Entry> entries;
    for (const LevelStruct* level : Singleton<LevelSystem>::Dock().GetLevelUpList(LevelStruct::UnitLevel))
        if (level) entries.push_back({level->UnitId, level->isUnlockUsed()});
    return entries;
}

// "a|1:100|2:7" gives 100. ReplaceHero takes a negative result as no running hero.
std::int32_t DeployLineUp::RunningHero(const std::string& permissionText) {
    const std::vector<std::string_view> pieces = SaveText::Split(permissionText, '|');
    if (pieces.size() < 2) return -1;
    const std::size_t colon = pieces[1].find(':');
    std::int32_t hero = -1;
    if (colon == std::string_view::npos || !SaveText::ReadInt(pieces[1].substr(colon + 1), hero)) return -1;
    return hero;
}

std::string DeployLineUp::ReplaceEntryIds(const std::string& text, char separator, std::int32_t from, std::int32_t to) {
    std::vector<std::string_view> pieces = SaveText::Split(text, '|');
    std::string out(pieces[0]);
    const std::string fresh = std::to_string(to);
    // Piece 0 is the tag and is copied as it is. With separator ':', from 100 and to 101,
    // "t|100:3|7:2" becomes "t|101:3|7:2".
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        out += '|';
        const std::string_view entry = pieces[i];
        const std::size_t end = entry.find(separator);
        std::int32_t id = 0;
        // Compares whole numbers and not text, so replacing 10 leaves an entry of 100 alone.
        if (end != std::string_view::npos && SaveText::ReadInt(entry.substr(0, end), id) && id == from) {
            out += fresh;
            out += entry.substr(end);
        } else {
            out += entry;
        }
    }
    return out;
}

bool DeployLineUp::ReplaceHero(SaveObject& save, std::int32_t newHero) {
    // Has to be read before the permission text is overwritten below, because the other four texts
    // are searched for this old id.
    const std::int32_t old = RunningHero(save.TroopDeployBattlePermission);
    if (old < 0) return false;
    // The same hero again: the texts stay to the letter.
    if (old == newHero) return true;
    save.TroopDeployBattlePermission = ReplaceFirstCategory(save.TroopDeployBattlePermission, newHero);
    // An id ends at '>' in the positions but at ':' in the three additions, hence the separator
    // argument.
    save.TroopDeployPositions = ReplaceEntryIds(save.TroopDeployPositions, '>', old, newHero);
    save.BuildingUnitsSetCostAdd = ReplaceEntryIds(save.BuildingUnitsSetCostAdd, ':', old, newHero);
    save.BuildingUnitsSetTimesAdd = ReplaceEntryIds(save.BuildingUnitsSetTimesAdd, ':', old, newHero);
    save.BuildingUnitsSetCountAdd = ReplaceEntryIds(save.BuildingUnitsSetCountAdd, ':', old, newHero);
    return true;
}

} // namespace KV

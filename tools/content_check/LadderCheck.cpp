/*
 * Walks the loaded level tables from three sides and appends lines for rows that are malformed or
 * grant nothing the battle reads. Units and Equipment follow the ladder group ids of their own
 * tables into the level rows, so they judge a row by who uses it; Groups goes over the level table
 * itself and also reaches rows that no ladder names. The passes share the caller's problem list.
 * The tables must be loaded beforehand: an empty table gives no rows to judge and so no lines.
 */
#include "content_check/LadderCheck.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "battle/units/base/ComponentEffectiveType.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/modify/ModifyVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "progression/levels/FunctionGroups.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"

namespace content_check {
namespace {

using KV::BuffGroup;
using KV::FunctionGroups;
using KV::LevelSystem;
using KV::LevelVO;
using KV::Singleton;

// An attribute id a unit's attribute changes handle.
bool KnownAttribute(std::int32_t id) {
    // Id 9 is refused even when it lies between the two bounds.
    return id >= static_cast<std::int32_t>(KV::ComponentEffectiveType::CurHP) &&
           id <= static_cast<std::int32_t>(KV::ComponentEffectiveType::BaseAtkBaseCDP) && id != 9;
}

class LadderChecker {
public:
    explicit LadderChecker(std::vector<std::string>& problems) : problems_(problems) {}

    void Units() {
        for (const auto& [id, unit] : Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO) {
            const std::string who = "unit " + std::to_string(id);
            // Both flags ask for a level-up entry of this unit. Without one the paid-level rules
            // below are skipped, while the attribute and function rules still apply.
            const bool levelled = HasEntry(unit, KV::LevelStruct::UnitLevel);
            const bool evolved = HasEntry(unit, KV::LevelStruct::EvolutionLevel);
            for (const LevelVO* row : Rows(unit.LevelGroup)) {
                for (std::int32_t a : row->AttributeID)
                    if (a != LevelSystem::LevelHpAttribute && a != LevelSystem::LevelAttackAttribute)
                        Once(row, "attribute " + std::to_string(a) + " of the level ladder of " + who +
                                      " is applied by nothing; a unit level raises attributes 1 and 3");
                if (!row->Function.empty())
                    Once(row, "the functions of a level of " + who +
                                  " are applied by nothing; a unit level raises attributes 1 and 3");
                // Levels up to and including the start level are not paid for. With a start level
                // of 1, the row of level 1 may be blank and the row of level 2 must raise one of
                // the two attributes.
                if (levelled && row->Level > LevelSystem::StartLevel(id, KV::LevelStruct::UnitLevel) &&
                    !RaisesLevelAttributes(*row))
                    Once(row, "level " + std::to_string(row->Level) + " of " + who +
                                  " is paid for and changes nothing the battle reads");
            }
            for (const LevelVO* row : Rows(unit.EvolutionLevelGroup)) {
                Granted(*row, "evolution ladder of " + who);
                if (evolved && row->Level > LevelSystem::StartLevel(id, KV::LevelStruct::EvolutionLevel) &&
                    !Changes(row->Function))
                    Once(row, "evolution level " + std::to_string(row->Level) + " of " + who +
                                  " is paid for and changes nothing the battle reads");
            }
        }
    }

    void Equipment() {
        for (const auto& [equipId, qualities] : Singleton<KV::EquipVODictionary>::Dock().m_MapBuffVO)
            for (const auto& [quality, e] : qualities)
                for (const LevelVO* row : Rows(e.LevelGroup)) {
                    const std::string who = "equipment " + std::to_string(e.ID);
                    Granted(*row, "level ladder of " + who);
                    // A row of level 0 may grant nothing; from level 1 on a row must change
                    // something, whatever its price.
                    if (row->Level >= 1 && !Changes(row->Function))
                        Once(row, "level " + std::to_string(row->Level) + " of " + who +
                                      " changes nothing the battle reads");
                }
    }

    void Groups() {
        for (const LevelVO& row : Singleton<KV::LevelVODictionary>::Dock().m_MapLevelVO)
            for (const BuffGroup& group : row.Function) {
                if (group.Type < FunctionGroups::Attributes || group.Type > FunctionGroups::Edits) {
                    Problem(row, "function group of type " + std::to_string(group.Type) + " is none of 0 to 3");
                    continue;
                }
                if (group.Type != FunctionGroups::Attributes) continue;
                if (group.Values.size() % 2)
                    Problem(row, "attribute pairs of an odd length: the last attribute has no amount");
                // Stops one short of the end so that j + 1 stays in range: {1, 50, 3} gives the
                // pair (1, 50), and the stray 3 is left to the length test. Written as a sum, the
                // bound also holds for an empty list, where size() - 1 would wrap round.
                for (std::size_t j = 0; j + 1 < group.Values.size(); j += 2)
                    if (!KnownAttribute(group.Values[j]))
                        Problem(row, "attribute " + std::to_string(group.Values[j]) + " is none a unit has");
            }
    }

private:
    static std::vector<const LevelVO*> Rows(std::int32_t group) {
        // A group id of zero or below and a group without rows both give an empty list, so callers
        // loop without a check of their own.
        if (group <= 0) return {};
        return Singleton<KV::LevelVODictionary>::Dock().GetLevels(group).value_or(std::vector<const LevelVO*>{});
    }
    static bool HasEntry(const KV::UnitVO& unit, std::int32_t type) {
        return LevelSystem::HasEntries(unit) &&
               Singleton<KV::LevelUpVODictionary>::Dock().GetLevelUpByUidTid(unit.ID, type) != nullptr;
    }
    // The row's steps (the table holds steps once loaded) raise hit points or attack.
    static bool RaisesLevelAttributes(const LevelVO& row) {
        // Ids and steps are parallel lists, read up to the end of the shorter one. With ids {1, 3}
        // and steps {0, 5} the row passes on its second entry; with steps {0, 0} it raises
        // nothing.
        for (std::size_t i = 0; i < row.AttributeID.size() && i < row.Value.size(); ++i)
            if ((row.AttributeID[i] == LevelSystem::LevelHpAttribute ||
                 row.AttributeID[i] == LevelSystem::LevelAttackAttribute) &&
                row.Value[i] != 0)
                return true;
        return false;
    }
    // An attribute pair with an amount, a buff, or an edit group that edits something.
    static bool Changes(const std::vector<BuffGroup>& groups) {
        const auto& edits = Singleton<KV::ModifyVODictionary>::Dock();
        // One effective group is enough. The pairs {1, 0} alone change nothing, {1, 0, 3, 5} do;
        // an edit id counts only when its group has rows, and an empty function list gives false.
        return std::any_of(groups.begin(), groups.end(), [&](const BuffGroup& g) {
            switch (g.Type) {
                case FunctionGroups::Attributes:
                    for (std::size_t j = 0; j + 1 < g.Values.size(); j += 2)
                        if (g.Values[j + 1] != 0) return true;
                    return false;
                case FunctionGroups::Buffs: return !g.Values.empty();
                case FunctionGroups::Edits:
                    return std::any_of(g.Values.begin(), g.Values.end(), [&](std::int32_t id) {
                        const auto* rows = edits.GetModifyByGroup(id);
                        return rows && !rows->empty();
                    });
                default: return false;
            }
        });
    }
    // A ladder whose rows grant their functions: their attribute lists are read by nothing.
    void Granted(const LevelVO& row, const std::string& ladder) {
        for (std::int32_t a : row.AttributeID)
            Once(&row, "attribute " + std::to_string(a) + " of the " + ladder +
                           " is applied by nothing; its levels grant their functions");
    }
    void Once(const LevelVO* row, const std::string& what) {
        // The key is the row id plus the text, so a ladder shared by two units gives a line for
        // each unit, while an attribute repeated within one row gives a single line. The texts
        // start with a letter, which keeps the digits of the id apart from them.
        if (reported_.insert(std::to_string(row->ID) + what).second) Problem(*row, what);
    }
    void Problem(const LevelVO& row, const std::string& what) {
        problems_.push_back("Level.json: level row " + std::to_string(row.ID) + ": " + what);
    }

    std::vector<std::string>& problems_;
    std::set<std::string> reported_;
};

} // namespace

void CheckLadders(std::vector<std::string>& problems) {
    LadderChecker checker(problems);
    checker.Units();
    checker.Equipment();
    checker.Groups();
}

} // namespace content_check

#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/tables/level/BuffGroup.h"
#include "data/tables/modify/ModifyVODictionary.h"

namespace KV {

class ICombatUnit;

// What the function groups of a level row do: to record copies before a unit is
// built (component limits, edit groups of the record's phrase range) and to the unit
// once its attributes exist (attribute pairs, buffs). The level and the equipment
// systems share them.
struct FunctionGroups {
    static constexpr std::int32_t Attributes = 0;
    static constexpr std::int32_t Buffs = 1;
    static constexpr std::int32_t Components = 2;
    static constexpr std::int32_t Edits = 3;

    // The first phrase of a record kind's range (it spans 1000 phrases).
    template <typename VO>
    static constexpr std::int32_t FirstPhrase() {
        if constexpr (std::is_same_v<VO, UnitVO>) return 1000;
        else if constexpr (std::is_same_v<VO, BulletVO>) return 2000;
        else if constexpr (std::is_same_v<VO, SkillVO>) return 3000;
        else if constexpr (std::is_same_v<VO, BuffVO>) return 4000;
        else if constexpr (std::is_same_v<VO, BuffTriggerVO>) return 5000;
        else return 6000;
    }

    // Applies the groups to a record copy in list order: a component group (unit
    // records only) replaces its CompLimit, an edit group applies the edits of its
    // groups whose phrase lies in the record's range; other groups are skipped.
    template <typename VO>
    static void Edit(const std::vector<BuffGroup>& groups, VO& vo) {
        const ModifyVODictionary& edits = Singleton<ModifyVODictionary>::Dock();
        constexpr std::int32_t first = FirstPhrase<VO>();
        for (const BuffGroup& group : groups) {
            if (group.Type == Components) {
                if constexpr (std::is_same_v<VO, UnitVO>) vo.CompLimit = group.Values;
            } else if (group.Type == Edits) {
                for (std::int32_t editGroup : group.Values) {
                    const std::vector<ModifyVO>* rows = edits.GetModifyByGroup(editGroup);
                    if (!rows) continue;
                    for (const ModifyVO& edit : *rows)
                        if (edit.Phrase >= first && edit.Phrase <= first + 999) Apply(edits, vo, edit.ID);
                }
            }
        }
    }

    // Adds the attribute pairs (a value without its partner is ignored) and the buffs
    // of the groups to the unit, in list order.
    static void Grant(const std::vector<BuffGroup>& groups, ICombatUnit& unit);

private:
    static void Apply(const ModifyVODictionary& e, UnitVO& vo, std::int32_t id) { e.ModifyUnitVO(vo, id); }
    static void Apply(const ModifyVODictionary& e, BulletVO& vo, std::int32_t id) { e.ModifyBulletVO(vo, id); }
    static void Apply(const ModifyVODictionary& e, SkillVO& vo, std::int32_t id) { e.ModifySkillVO(vo, id); }
    static void Apply(const ModifyVODictionary& e, BuffVO& vo, std::int32_t id) { e.ModifyBuffVO(vo, id); }
    static void Apply(const ModifyVODictionary& e, BuffTriggerVO& vo, std::int32_t id) {
        e.ModifyBuffTriggerVO(vo, id);
    }
    static void Apply(const ModifyVODictionary& e, UnitSkillVO& vo, std::int32_t id) {
        e.ModifyUnitSkillVO(vo, id);
    }
};

} // namespace KV

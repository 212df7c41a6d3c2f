/*
 * Fills the singleton data tables by id so that tests can build units and effects without loading
 * data. The makers of unit, buff, trigger, bullet and component records return a reference to the
 * stored entry, so a caller adjusts further fields in place. The component entry makers touch no
 * table: their values count once passed to Component as its effects. Nothing here removes a
 * record.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/tables/combat/BuffTriggerVODictionary.h"
#include "data/tables/combat/BuffVODictionary.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/modify/ModifyVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"

namespace KV::doubles {

// Records put straight into the game's tables, and makers of the usual records.
struct FixtureTables {
    static UnitVO& Unit(std::int32_t id, std::int32_t functionType, std::int32_t hp = 200) {
        // Indexing creates the entry on first use; a repeated id reuses it, resetting the fields
        // below and keeping others, such as a Type set by an earlier caller.
        UnitVO& vo = Singleton<UnitVODictionary>::Dock().m_MapUnitVO[id];
        vo.ID = id;
        vo.FunctionType = functionType;
        vo.HP = hp;
        vo.ATK = 10;
        vo.HitRadius = 0.5f;
        // FixtureUnit looks its template up by this name among the tower templates, so one must be
        // filed under it or ViewTemplate returns null.
        vo.Appearance = "FixtureBody";
        vo.CombaterIdentity = 2;
        vo.BuffSlot = {0};
        vo.ComponentMax = 4;
        return vo;
    }
    static BuffVO& Buff(std::int32_t id, std::int32_t type = 0) {
        BuffVO& vo = Singleton<BuffVODictionary>::Dock().m_MapBuffVO[id];
        vo.ID = id;
        vo.Type = type;
        vo.Tag = 0;
        vo.Time = -1;
        return vo;
    }
    static BuffTriggerVO& Trigger(std::int32_t id, std::int32_t occasion, std::int32_t bullet) {
        BuffTriggerVO& vo = Singleton<BuffTriggerVODictionary>::Dock().m_MapBuffTriggerVO[id];
        vo.ID = id;
        vo.ActivateOccasion = occasion;
        vo.Bullet = bullet;
        return vo;
    }
    static BulletVO& Bullet(std::int32_t id) {
        BulletVO& vo = Singleton<BulletVODictionary>::Dock().m_MapBulletVO[id];
        // Only the id is written, so callers set what they need on the result, as in
        // Bullet(900).Type = 0.
        vo.ID = id;
        return vo;
    }
    static ComponentVO& Component(std::int32_t id, std::vector<ComponentObj> effects, std::int32_t identify = 0) {
        ComponentVO& vo = Singleton<ComponentVODictionary>::Dock().m_MapComponentVO[id];
        vo.ID = id;
        vo.IdentifyType = identify;
        // Replaces the whole effect list on a repeated id rather than adding to it.
        vo.Effect = std::move(effects);
        return vo;
    }
    // An ability-edit row of `group` aimed at record `dataId`.
    static void EditRow(std::int32_t id, std::int32_t group, std::int32_t dataId, std::int32_t phrase,
                        std::int32_t editType, float arg) {
        ModifyVODictionary& table = Singleton<ModifyVODictionary>::Dock();
        ModifyVO row;
        row.ID = id;
        row.EditID = group;
        row.DataID = dataId;
        row.Phrase = phrase;
        row.EditType = editType;
        row.EditArg1 = arg;
        table.m_IDMapModifyVOs[id] = row;
        // The group list holds its own copy and only grows: filing id 5 twice in group 7 leaves
        // one row by id but two in the group.
        table.m_GroupMapModifyVOs[group].push_back(row);
    }
    // A component entry granting an edit group, adding a skill, or setting the bullet appearance.
    static ComponentObj EditEntry(std::int32_t group) {
        ComponentObj e;
        e.ID = 13;
        // Matches the group given to EditRow, not the id of a single row.
        e.EditID = group;
        return e;
    }
    static ComponentObj SkillEntry(std::int32_t skill) {
        ComponentObj e;
        e.ID = 11;
        e.SkillID = skill;
        return e;
    }
    static ComponentObj AppearanceEntry(float appearance) {
        ComponentObj e;
        e.ID = 90;
        e.Value = appearance;
        return e;
    }
    static ComponentObj Attribute(std::int32_t attribute, float value) {
        ComponentObj e;
        e.ID = 1;
        e.AttributeID = attribute;
        e.Value = value;
        return e;
    }
    static ComponentObj BuffEntry(std::int32_t buff) {
        ComponentObj e;
        e.ID = 12;
        e.BuffID = buff;
        return e;
    }
};

} // namespace KV::doubles

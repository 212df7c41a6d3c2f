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
#include "data/tables/unit/UnitVODictionary.h"

namespace KV::doubles {

// Records put straight into the game's tables, and makers of the usual records.
struct FixtureTables {
    static UnitVO& Unit(std::int32_t id, std::int32_t functionType, std::int32_t hp = 200) {
        UnitVO& vo = Singleton<UnitVODictionary>::Dock().m_MapUnitVO[id];
        vo.ID = id;
        vo.FunctionType = functionType;
        vo.HP = hp;
        vo.ATK = 10;
        vo.HitRadius = 0.5f;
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
        vo.ID = id;
        return vo;
    }
    static ComponentVO& Component(std::int32_t id, std::vector<ComponentObj> effects, std::int32_t identify = 0) {
        ComponentVO& vo = Singleton<ComponentVODictionary>::Dock().m_MapComponentVO[id];
        vo.ID = id;
        vo.IdentifyType = identify;
        vo.Effect = std::move(effects);
        return vo;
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

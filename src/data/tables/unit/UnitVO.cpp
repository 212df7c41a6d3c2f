/*
 * Reads unit records from JSON and makes the copies that UnitVODictionary hands out. ReadConfig
 * leaves an empty TargetSequence empty in the table; Clone supplies the fallback, and only in the
 * copy. Code that reads m_MapUnitVO directly therefore has to expect the unfilled list.
 */
#include "data/tables/unit/UnitVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

UnitVO UnitVO::Clone() const {
    UnitVO copy = *this;
    // With SearchSequence {3, 1} and no TargetSequence the copy gets {3, 1}, while a
    // TargetSequence of {2} stays {2}. If both are empty, the copy's list stays empty too.
    if (copy.TargetSequence.empty()) copy.TargetSequence = SearchSequence;
    return copy;
}

// Each key equals the name of its field. A new field needs a line here as well as in the struct,
// or it keeps its default.
void ReadConfig(const nlohmann::json& j, UnitVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "Name", vo.Name);
    Read(j, "TypeName", vo.TypeName);
    Read(j, "Describe", vo.Describe);
    Read(j, "Cost", vo.Cost);
    Read(j, "Synopsis", vo.Synopsis);
    Read(j, "FunctionType", vo.FunctionType);
    Read(j, "Subclass", vo.Subclass);
    Read(j, "NextLv", vo.NextLv);
    Read(j, "Icon", vo.Icon);
    Read(j, "Appearance", vo.Appearance);
    Read(j, "HitRadius", vo.HitRadius);
    Read(j, "Type", vo.Type);
    Read(j, "Terrestrial", vo.Terrestrial);
    Read(j, "HP", vo.HP);
    Read(j, "HPStrengthen", vo.HPStrengthen);
    Read(j, "Mobility", vo.Mobility);
    Read(j, "ATK", vo.ATK);
    Read(j, "ATKStrengthen", vo.ATKStrengthen);
    Read(j, "SearchRange", vo.SearchRange);
    Read(j, "AttackInterval", vo.AttackInterval);
    Read(j, "Mass", vo.Mass);
    Read(j, "RangeType", vo.RangeType);
    Read(j, "RangeMin", vo.RangeMin);
    Read(j, "RangeMax", vo.RangeMax);
    Read(j, "RangeValue", vo.RangeValue);
    Read(j, "CostNum", vo.CostNum);
    Read(j, "Cooldown", vo.Cooldown);
    Read(j, "CostTime", vo.CostTime);
    Read(j, "Camp", vo.Camp);
    Read(j, "TargetSequence", vo.TargetSequence);
    Read(j, "SearchSequence", vo.SearchSequence);
    Read(j, "TargetHeight", vo.TargetHeight);
    Read(j, "Bullet", vo.Bullet);
    Read(j, "ComponentSlot", vo.ComponentSlot);
    Read(j, "ComponentMax", vo.ComponentMax);
    Read(j, "Tactic", vo.Tactic);
    Read(j, "Buff", vo.Buff);
    Read(j, "LevelGroup", vo.LevelGroup);
    Read(j, "EvolutionLevelGroup", vo.EvolutionLevelGroup);
    Read(j, "StarLevelGroup", vo.StarLevelGroup);
    Read(j, "StarPrice", vo.StarPrice);
    Read(j, "AttributeShow", vo.AttributeShow);
    Read(j, "ActionSpeed", vo.ActionSpeed);
    Read(j, "BulletBornTime", vo.BulletBornTime);
    Read(j, "BuffSlot", vo.BuffSlot);
    Read(j, "MagicTag", vo.MagicTag);
    Read(j, "FootPrint", vo.FootPrint);
    Read(j, "Boss", vo.Boss);
    Read(j, "UnitSkill", vo.UnitSkill);
    Read(j, "EquipType", vo.EquipType);
    Read(j, "CombaterIdentity", vo.CombaterIdentity);
    Read(j, "CompLimit", vo.CompLimit);
}

} // namespace KV

/*
 * Describes one unit and sorts it into kinds through two numbers. FunctionType gives the main
 * kind, and for warriors the low bits of Subclass add traits such as flying or hero. In a default
 * record, which GetUnitVOByID returns for an unknown id, both are 0 and all the predicates answer
 * false.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A unit record of "/Unit.json": towers, walls, camps, warriors, terrain pieces,
// deliver units and assistants.
struct UnitVO : AConfigStruct {
    // Function types (FunctionType); the type picks the unit factory.
    static constexpr std::int32_t FunctionTower = 1;
    static constexpr std::int32_t FunctionWall = 2;
    // Camps count as towers in isTowerUnitVO, but GetCampCannons collects this type alone.
    static constexpr std::int32_t FunctionCamp = 10;
    static constexpr std::int32_t FunctionWarrior = 100;
    static constexpr std::int32_t FunctionTerrainPiece = 200;
    // This type, walls and terrain pieces have no predicate below, so test FunctionType directly
    // for them.
    static constexpr std::int32_t FunctionMilitary = 400;
    static constexpr std::int32_t FunctionDeliver = 1000;

    // Numbers, not text; Appearance is the only string among the fields declared here.
    std::int32_t Name = 0;
    std::int32_t TypeName = 0;
    std::int32_t Describe = 0;
    std::int32_t Cost = 0;
    std::int32_t Synopsis = 0;
    std::int32_t FunctionType = 0;
    std::int32_t Subclass = 0;
    std::int32_t NextLv = 0;
    std::int32_t Icon = 0;
    std::string Appearance;
    float HitRadius = 0.f;
    std::int32_t Type = 0;
    std::int32_t Terrestrial = 0;
    std::int32_t HP = 0;
    std::int32_t HPStrengthen = 0;
    std::int32_t Mobility = 0;
    std::int32_t ATK = 0;
    std::int32_t ATKStrengthen = 0;
    std::int32_t SearchRange = 0;
    float AttackInterval = 0.f;
    float Mass = 0.f;
    std::int32_t RangeType = 0;
    float RangeMin = 0.f;
    float RangeMax = 0.f;
    float RangeValue = 0.f;
    std::int32_t CostNum = 0;
    float Cooldown = 0.f;
    std::int32_t CostTime = 0;
    std::int32_t Camp = 0;
    std::vector<std::int32_t> TargetSequence;
    std::vector<std::int32_t> SearchSequence;
    std::int32_t TargetHeight = 0;
    std::int32_t Bullet = 0;
    std::vector<std::int32_t> ComponentSlot;
    std::int32_t ComponentMax = 0;
    std::int32_t Tactic = 0;
    std::vector<std::int32_t> Buff;
    std::int32_t LevelGroup = 0;
    std::int32_t EvolutionLevelGroup = 0;
    std::int32_t StarLevelGroup = 0;
    std::int32_t StarPrice = 0;
    std::vector<std::int32_t> AttributeShow;
    float ActionSpeed = 0.f;
    float BulletBornTime = 0.f;
    std::vector<std::int32_t> BuffSlot;
    std::int32_t MagicTag = 0;
    std::vector<float> FootPrint;
    std::int32_t Boss = 0;
    std::vector<std::int32_t> UnitSkill;
    std::int32_t EquipType = 0;
    std::int32_t CombaterIdentity = 0;
    std::vector<std::int32_t> CompLimit;

    // A copy that belongs to the caller; an empty TargetSequence is filled from
    // SearchSequence in the copy.
    UnitVO Clone() const;

    // The traits are separate bits, so a warrior can have several: Subclass 6 is 2 + 4, both
    // flying and hero but not melee. Other function types ignore the bits, so a tower with
    // Subclass 1 is not melee.
    bool isMeleeCreatureUnitVO() const { return isWarriorUnitVO() && HasSubclassBit(1); }
    bool isFlyCreatureUnitVO() const { return isWarriorUnitVO() && HasSubclassBit(2); }
    bool isHeroCreatureUnitVO() const { return isWarriorUnitVO() && HasSubclassBit(4); }
    bool isTreasureCreatureUnitVO() const { return isWarriorUnitVO() && HasSubclassBit(8); }
    bool isWarriorUnitVO() const { return FunctionType == FunctionWarrior; }
    bool isDeliverUnitVO() const { return FunctionType == FunctionDeliver; }
    bool isTowerUnitVO() const { return FunctionType == FunctionTower || FunctionType == FunctionCamp; }

private:
    // Bits above the low eight are masked off: Subclass 257 counts as 1, and 256 as no trait. A
    // new trait must therefore use a bit no higher than 128.
    bool HasSubclassBit(std::int32_t bit) const { return ((Subclass & 0xFF) & bit) != 0; }
};

void ReadConfig(const nlohmann::json& j, UnitVO& vo);

} // namespace KV

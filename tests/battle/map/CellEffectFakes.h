/*
 * Stands in for units and the battle, so that map effects can be tested without a real fight.
 * Tests write a unit's public fields, hand the unit to the battle, and later read the counters and
 * hits that the effect calls left on it. The battle keeps plain pointers, so a unit has to outlive
 * its entry or be removed first. Unit and battle each turn positions into cells with the same 1.0
 * by 1.5 size, and the two calculations must stay in step.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "contracts/IEvaPlusUnit.h"
#include "contracts/IMapEffectUnit.h"
#include "contracts/NullBattleManager.h"
#include "core/hub/IdGenerator.h"
#include "data/tables/unit/UnitVO.h"

namespace testing_support {

// A unit with plain fields. Its body is its shape placed at its grid cell.
class FakeMapUnit : public KV::IUnit, public KV::IMapEffectUnit {
public:
    explicit FakeMapUnit(KV::UnitType type = KV::UnitType::Creature, std::int32_t side = 2)
        : id(KV::IdGenerator::GenerateUniqueID()), type(type), side(side) {}

    // IUnit
    KV::IBattleBody* Fight() const override { return nullptr; }
    const KV::UnitVO& VO() const override { return vo; }
    KV::UnitType UType() const override { return type; }
    KV::Combater Side() const override { return static_cast<KV::Combater>(side); }
    void Hook() override {}
    std::string ToSaveValue() const override { return {}; }
    void FromSaveValue(const std::string&) override {}
    void AttachMagic(const KV::MagicVO&) override {}
    void DetachMagic(const KV::MagicVO&) override {}
    void AddBuff(std::int32_t, KV::IUnit*) override {}
    void RemoveBuff(std::int32_t) override {}
    void LevelUP() override {}

    // IMapEffectUnit
    std::uint64_t MapUniqueID() const override { return id; }
    bool IsAlive() const override { return alive; }
    KV::UnitType MapUnitType() const override { return type; }
    std::int32_t MapCombatIdentify() const override { return side; }
    bool MapCanWalkInWater() const override { return walkInWater; }
    std::int32_t CreatureKind() const override { return creatureKind; }
    bool CanBeFireBorn() const override { return fireBorn; }
    bool IsFlyCreature() const override { return fly; }
    glm::vec3 Position() const override { return position; }
    glm::vec3 PivotPosition() const override { return position; }
    // The outer index of shape runs along x and the inner one along z. StandOn(4, 4) gives x 4.5
    // and z 6.75, so the origin is (4, 4), and the shape {{1}, {1}} covers (4, 4) and (5, 4).
    void GetLocationBodySquare(std::vector<glm::ivec2>& cells) const override {
        cells.clear();
        // floor matters below zero: x = -0.5 belongs to cell -1, while a bare cast would give 0.
        const int ox = static_cast<int>(std::floor(position.x)), oy = static_cast<int>(std::floor(position.z / 1.5f));
        for (std::size_t i = 0; i < shape.size(); ++i)
            for (std::size_t j = 0; j < shape[i].size(); ++j)
                if (shape[i][j] == 1) cells.emplace_back(ox + int(i), oy + int(j));
    }
    const std::vector<std::vector<std::int32_t>>& MapShape() const override { return shape; }
    void InWaterMapEffect() override { ++inWater; }
    void OutWaterMapEffect() override { ++outWater; }
    // A hit clears fireBorn, so CanBeFireBorn stays false until the test sets it again. The flag
    // is not checked here; a call made regardless is still recorded.
    void FireDamage(std::int32_t value) override {
        fireHits.push_back(value);
        fireBorn = false;
    }
    void ClearAllMapEffect() override { ++cleared; }

    // The centre of cell (x, y).
    void StandOn(int x, int y) { position = {x + 0.5f, 0.f, y * 1.5f + 0.75f}; }

    std::uint64_t id;
    KV::UnitType type;
    std::int32_t side;
    KV::UnitVO vo{};
    bool alive = true;
    bool walkInWater = false;
    std::int32_t creatureKind = 1;
    bool fireBorn = true;
    bool fly = false;
    glm::vec3 position{0.5f, 0.f, 0.75f};
    std::vector<std::vector<std::int32_t>> shape{{1}};
    // These count calls, not a present state, and nothing here resets them.
    int inWater = 0, outWater = 0, cleared = 0;
    std::vector<std::int32_t> fireHits;
};

class FakeEvaPlusUnit : public FakeMapUnit, public KV::IEvaPlusUnit {
public:
    explicit FakeEvaPlusUnit(KV::EvaPlusType kind) : FakeMapUnit(KV::UnitType::EvaPlus), kind(kind) {}
    KV::EvaPlusType EvaPlusType() const override { return kind; }
    bool isMapWeightUnit() const override { return weightUnit; }
    KV::EvaPlusType kind;
    bool weightUnit = true;
};

// The battle grid with the origin at zero: a cell is 1.0 wide and 1.5 deep.
class FakeGridBattle : public KV::doubles::NullBattleManager {
public:
    // The result is not clamped: z = -5 gives row -4, so callers can receive indices outside the
    // grid.
    void LocationIndex(const glm::vec3& p, std::int32_t& x, std::int32_t& z) const override {
        x = static_cast<std::int32_t>(std::floor(p.x));
        z = static_cast<std::int32_t>(std::floor(p.z / 1.5f));
    }
    glm::vec3 LocationPosition(std::int32_t x, std::int32_t z) const override { return {float(x), 0.f, z * 1.5f}; }
    // Type 1 is the middle of one cell; types 2 and 3 give the far corner, which is the middle of
    // a 2 by 2 block starting at (x, z). For (5, 5) that is (5.5, 0, 8.25) against (6, 0, 9).
    // Other types return the world origin, whatever the cell.
    glm::vec3 LocationPositionGridCenter(std::int32_t x, std::int32_t z, std::int32_t type) const override {
        const glm::vec3 base = LocationPosition(x, z);
        if (type == 1) return base + glm::vec3(0.5f, 0.f, 0.75f);
        if (type == 2 || type == 3) return base + glm::vec3(1.f, 0.f, 1.5f);
        return glm::vec3(0.f);
    }
    // Filling pieces is not enough: the list reads as null until hasPieces is set.
    const std::vector<EvaPairPtr>* EvaList() const override { return hasPieces ? &pieces : nullptr; }
    KV::BattleManagerMode State() const override { return state; }

    void Add(FakeMapUnit& unit) { ActiveUnits_[unit.id] = &unit; }
    void Remove(FakeMapUnit& unit) { ActiveUnits_.erase(unit.id); }
    // The unit goes into the plus units alone; it is not among the active units unless Add is
    // called too.
    void AddPlus(const EvaPairPtr& pair, FakeEvaPlusUnit& unit) { EvaPlugUnits_.Add(pair, &unit); }

    bool hasPieces = false;
    std::vector<EvaPairPtr> pieces;
    KV::BattleManagerMode state{};
};

} // namespace testing_support

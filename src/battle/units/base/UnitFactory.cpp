/*
 * Turns a unit record into a live unit and later takes the unit back, through a table of kind
 * factories held by the singleton. Building picks the slot from the record's function type, while
 * recycling picks it from the finished unit's own type, so both mappings must lead to the same
 * kind. A kind has to be registered before it is used: an empty slot builds nothing and takes
 * nothing back. Fights attach themselves through the callback that runs before the unit is
 * initialised.
 */
#include "battle/units/base/UnitFactory.h"

#include <optional>

#include "battle/units/base/AUnit.h"
#include "contracts/IBattleBody.h"
#include "core/ecs/Hub.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/core/Log.h"

namespace KV {

namespace {

// No function type leads to Monster, so BuildUnit never picks that factory, although KindOfUnit
// does hand creatures of kind 1 back to it.
std::optional<UnitKind> KindOfFunction(std::int32_t functionType) {
    switch (functionType) {
        case UnitVO::FunctionTower: return UnitKind::Tower;
        case UnitVO::FunctionWall: return UnitKind::Wall;
        case UnitVO::FunctionCamp: return UnitKind::Camp;
        case UnitVO::FunctionWarrior: return UnitKind::Warrior;
        case UnitVO::FunctionTerrainPiece: return UnitKind::EvaPlus;
        case UnitVO::FunctionDeliver: return UnitKind::Deliver;
        default: return std::nullopt;
    }
}

std::optional<UnitKind> KindOfUnit(const AUnit& unit) {
    switch (unit.UType()) {
        case UnitType::Camp: return UnitKind::Camp;
        case UnitType::Tower: return UnitKind::Tower;
        case UnitType::Wall: return UnitKind::Wall;
        // One unit type covers both monsters and warriors; the creature kind tells which factory
        // takes the unit back.
        case UnitType::Creature:
            switch (unit.CreatureKind()) {
                case 1: return UnitKind::Monster;
                case 2: return UnitKind::Warrior;
                default: return std::nullopt;
            }
        case UnitType::EvaPlus: return UnitKind::EvaPlus;
        case UnitType::Deliver: return UnitKind::Deliver;
        default: return std::nullopt;
    }
}

} // namespace

void UnitFactory::RegisterKind(UnitKind kind, std::unique_ptr<UnitKindFactory> factory) {
    Singleton<UnitFactory>::Dock().kinds_[static_cast<std::size_t>(kind)] = std::move(factory);
}

UnitKindFactory* UnitFactory::KindFactory(UnitKind kind) {
    // Count is the length of the table, so using it as an index would read one past the last slot.
    if (kind == UnitKind::Count) return nullptr;
    return Singleton<UnitFactory>::Dock().kinds_[static_cast<std::size_t>(kind)].get();
}

AUnit* UnitFactory::BuildUnit(const UnitVO* unitVO, const BeforeInit& beforeInitCallback) {
    if (!unitVO || unitVO->ID == 0) {
        engine::log::Warning("unitVO is null");
        return nullptr;
    }
    std::optional<UnitKind> kind = KindOfFunction(unitVO->FunctionType);
    UnitKindFactory* factory = kind ? KindFactory(*kind) : nullptr;
    if (!factory) return nullptr;
    // A parked unit taken again belongs to no fight until the caller gives it one: a
    // page's unit never reaches the fight the unit last stood in.
    return factory->Build(*unitVO, [&beforeInitCallback](AUnit& unit) {
        unit.SetFight(nullptr);
        if (beforeInitCallback) beforeInitCallback(unit);
    });
}

AUnit* UnitFactory::BuildUnit(IBattleBody& body, const UnitVO& unitVO, const BeforeInit& beforeInitCallback) {
    // The callback refers to this call's arguments, so a kind factory must run it during Build and
    // not keep it.
    return BuildUnit(&unitVO, [&body, &beforeInitCallback](AUnit& unit) {
        // Runs after the inner overload has cleared the fight, so this value stays. The caller's
        // callback comes last and can already rely on the fight and the id.
        unit.SetFight(&body);
        // A unit of the fight is known by an id of the fight's counter: its target search
        // runs on the frames the id picks, whatever else the process has made.
        unit.TakeUniqueID(body.NextUniqueId());
        if (beforeInitCallback) beforeInitCallback(unit);
    });
}

void UnitFactory::Recycle(AUnit* aUnit) {
    if (!aUnit) return;
    // A unit without a kind, or whose kind has no factory, is left as it is and goes to no pool.
    std::optional<UnitKind> kind = KindOfUnit(*aUnit);
    if (UnitKindFactory* factory = kind ? KindFactory(*kind) : nullptr) factory->Recycle(*aUnit);
}

void UnitFactory::LeaveFight(const IBattleBody& fight) {
    Hub<AUnit>* units = SingletonHub::Instance().Find<Hub<AUnit>>();
    if (!units) return;
    units->DoForeach([&fight](AUnit& unit) {
        // Fights are compared by address, so units of another fight keep theirs.
        if (unit.Fight() == &fight) unit.SetFight(nullptr);
    });
}

void UnitFactory::ReleaseCache() {
    for (auto& factory : Singleton<UnitFactory>::Dock().kinds_)
        if (factory) factory->ReleaseCache();
}

void UnitFactory::Release() {
    for (auto& factory : Singleton<UnitFactory>::Dock().kinds_)
        if (factory) factory->Release();
}

} // namespace KV

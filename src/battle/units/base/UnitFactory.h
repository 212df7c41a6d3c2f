#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/units/base/UnitKindFactory.h"
#include "core/hub/ASingleton.h"

namespace KV {

class AUnit;
class IBattleBody;
struct UnitVO;

// The kinds of unit with a factory, in the order their pools are released.
enum class UnitKind : std::int32_t { Camp = 0, Tower, Wall, Monster, EvaPlus, Warrior, Deliver, Count };

// The one door through which units enter and leave the field (also the units that
// screens, the run bag, reward offers and the shop hold). It dispatches by the
// record's function type to the kind factories filed with it, and hands units back by
// their unit type. Main thread only.
class UnitFactory : public TSingleton<UnitFactory> {
public:
    using BeforeInit = UnitKindFactory::BeforeInit;

    // Files the factory of a kind, replacing an earlier one.
    static void RegisterKind(UnitKind kind, std::unique_ptr<UnitKindFactory> factory);
    static UnitKindFactory* KindFactory(UnitKind kind);

    // Function type 1 tower, 2 wall, 10 camp, 100 warrior, 200 environment piece, 1000
    // deliver unit; any other type (400 among them) builds none. No record (or the empty
    // record of a missing id) logs "unitVO is null" and builds none.
    static AUnit* BuildUnit(const UnitVO* unitVO, const BeforeInit& beforeInitCallback = {});
    static AUnit* BuildUnit(const UnitVO& unitVO, const BeforeInit& beforeInitCallback = {}) {
        return BuildUnit(&unitVO, beforeInitCallback);
    }
    // A unit of a fight: the factory hands it the fight's body before Init.
    static AUnit* BuildUnit(IBattleBody& body, const UnitVO& unitVO, const BeforeInit& beforeInitCallback = {});
    // A unit of the fight when there is one, else one without a fight.
    static AUnit* BuildUnit(IBattleBody* body, const UnitVO& unitVO, const BeforeInit& beforeInitCallback = {}) {
        return body ? BuildUnit(*body, unitVO, beforeInitCallback) : BuildUnit(unitVO, beforeInitCallback);
    }
    // By unit type (creatures by creature kind); none, assistants and unknown kinds are ignored.
    static void Recycle(AUnit* aUnit);
    // The units still standing when their fight's body goes (its manager is released)
    // belong to no fight from then on.
    static void LeaveFight(const IBattleBody& fight);
    // Drops the parked units of every kind.
    static void ReleaseCache();
    // Hands back every live unit and releases every pool.
    static void Release();

private:
    std::array<std::unique_ptr<UnitKindFactory>, static_cast<std::size_t>(UnitKind::Count)> kinds_;
};

} // namespace KV

#pragma once
#include <cstdint>

#include "core/helpers/RandomStream.h"

namespace KV {

class IBattleManager;
class IBattleModel;
class IBattleUnits;
class IBattlePlacement;
class IBattleModifiers;
class IBattleGrid;
class IBattleWaves;
class IBattleMapView;
class IBattleLoot;

// One fight: what it draws its chances from, the ids it gives its units, its time,
// and the roles through which its units, combat and controller reach the rest of it.
// The battle's manager makes one for each fight and the unit factory hands it to every
// unit it builds for the fight; whoever needs a part of the battle asks for that role.
// Main thread only.
class IBattleBody {
public:
    virtual ~IBattleBody() = default;

    // The fight's own random stream: every draw that decides the fight comes from it,
    // and nothing that only shows the fight draws from it.
    virtual RandomStream& Random() = 0;
    // The next unique id of the fight's objects (its units): the process's counter
    // gives the ids of everything else.
    virtual std::uint64_t NextUniqueId() = 0;
    // Seconds of game time since the fight began (its deployment), moved on by the
    // manager's update.
    virtual double Time() const = 0;

    // The battle model of the run this fight belongs to, or none (a bare manager in tests).
    virtual IBattleModel* Run() const = 0;
    // The life cycle the screens and flows drive.
    virtual IBattleManager& Life() = 0;
    virtual IBattleUnits& Units() = 0;
    virtual IBattlePlacement& Placement() = 0;
    virtual IBattleModifiers& Modifiers() = 0;
    virtual IBattleGrid& Grid() = 0;
    virtual IBattleWaves& Waves() = 0;
    virtual IBattleMapView& MapView() = 0;
    virtual IBattleLoot& Loot() = 0;
};

} // namespace KV

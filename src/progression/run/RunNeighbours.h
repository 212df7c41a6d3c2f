#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace KV {

class IBattleManager;
class IBattleModel;
class ILineUp;
class IRewardComponent;
class IRewardUnit;
class IUnit;
class IUnitComponent;
class MagicObject;
class NodeTree;

// How the run's tree, offers and shop reach the running battle, the line-up and the
// unit factories: through the player model, the battle contracts and the model's
// factory links. Every query answers none (or a neutral value) outside a battle.
struct RunNeighbours {
    static IBattleModel* Battle();
    static IBattleManager* Manager();
    // The line-up lists of the running battle's PlayerTroop.
    static const ILineUp* LineUp();
    // The line-up, or an empty one (no hero, no units) outside a battle.
    static const ILineUp& LineUpOrEmpty();
    static MagicObject* Magics();
    static NodeTree* Tree();
    // The current battle's type as the tag of its records (1 outside a battle).
    static std::int32_t BattleTag();

    // A unit built by the unit factory (IUnitFactory) from a fresh copy of the unit
    // record on the player's side; none when the factory builds nothing.
    static IUnit* BuildPlayerUnit(std::int32_t unitId);
    static void RecycleUnit(IUnit* unit);
    // A component built from its record; none when the record is missing.
    static IUnitComponent* BuildComponent(std::int32_t componentId);
    static void RecycleComponent(IUnitComponent* component);
    static IRewardUnit* RewardSide(IUnit* unit);
    static const IRewardUnit* RewardSide(const IUnit* unit);
    static IRewardComponent* RewardSide(IUnitComponent* component);
    static const IRewardComponent* RewardSide(const IUnitComponent* component);

    // The level system's answers (ILevelEntries).
    static bool HasLevelEntry(std::int32_t unitId, std::int32_t type);
    static std::optional<std::vector<std::int32_t>> RejectionComponents(std::int32_t unitId);
};

// Counts and positions over the line-up lists.
struct LineUpLists {
    // The hero, or one of the military, building or deliver ids.
    static bool Holds(const ILineUp& lineUp, std::int32_t unitId);
    // One of the military, building or deliver ids (the hero field not counted).
    static bool InLists(const ILineUp& lineUp, std::int32_t unitId);
    // The lengths of the three lists added.
    static std::int32_t CountAll(const ILineUp& lineUp);
    // The military ids that are not hero creatures plus the buildings and delivers.
    static std::int32_t TargetCount(const ILineUp& lineUp);
    // The id at `index` of buildings, then military, then delivers; -1 beyond them.
    static std::int32_t At(const ILineUp& lineUp, std::int32_t index);
};

} // namespace KV

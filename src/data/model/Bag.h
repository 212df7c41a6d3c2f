#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/Model.h"

namespace KV {

class IUnit;
class IUnitComponent;

// The run bag: the units and unit components won or bought during one run, kept in
// the table "CampBag" so that a run survives a restart. It holds at most Capacity
// items plus one temporary item (at most one temporary slot in use), each item once.
// The bag owns its items: Release hands every one back to its pool. Units in the bag
// are dormant. Main thread only.
class Model::Bag {
public:
    enum class BagItemType : std::int32_t { Unit = 0, UnitComponent = 1 };

    static inline const std::string TableName = "CampBag";
    static constexpr std::int32_t UnitRow = 1;
    static constexpr std::int32_t ComponentRow = 2;

    Bag() = default;
    Bag(const Bag&) = delete;
    Bag& operator=(const Bag&) = delete;

    // Units plus components, the temporary item included.
    int Count() const { return static_cast<int>(own_units.size() + own_props.size()); }
    int Capacity() const { return capacity; }
    // With isContainTempo: at most Capacity items and no temporary item; without:
    // fewer than Capacity items.
    bool isPushable(bool isContainTempo = true) const;

    // Below capacity the item is appended (a unit made dormant first). At capacity it
    // becomes the temporary item when canPushToTempo is set and that slot is free.
    // False (nothing changes) for an item already in the bag or a refused push.
    bool PushUnit(IUnit* aUnit, bool canPushToTempo = false);
    bool PushProp(IUnitComponent* aProp, bool canPushToTempo = false);
    // Removes the unit and hands it back to its pool.
    void PullUnit(IUnit* aUnit);
    // Removes the component; the caller takes it over.
    void PullProp(IUnitComponent* aProp);
    // Makes an item that is in the bag the temporary one.
    void SetUnitTempo(IUnit* aUnit);
    void SetPropTempo(IUnitComponent* aProp);
    bool Have(BagItemType type) const;
    bool Have(const IUnit* aUnit) const;
    bool Have(const IUnitComponent* aProp) const;

    // Rebuilds the bag from the table (made empty when missing).
    void Init();
    // Rewrites the table from the bag in one transaction.
    void Save();
    // Hands every item back to its pool and empties the bag.
    void Release();
    // Release, then drops the table.
    void Reset();

    const std::vector<IUnit*>& OwnUnits() const { return own_units; }
    const std::vector<IUnitComponent*>& OwnProps() const { return own_props; }
    IUnit* TempoUnit() const { return Tempo_Unit; }
    IUnitComponent* TempoUnitComponent() const { return Tempo_UnitComponent; }

private:
    void LoadRow(std::int64_t rowId, std::int32_t type, std::int32_t id, const std::string& value,
                 IUnit*& markedUnit, IUnitComponent*& markedProp);

    int capacity = 10;
    std::vector<IUnit*> own_units;
    std::vector<IUnitComponent*> own_props;
    IUnit* Tempo_Unit = nullptr;
    IUnitComponent* Tempo_UnitComponent = nullptr;
};

} // namespace KV

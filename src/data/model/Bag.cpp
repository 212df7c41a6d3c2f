/*
 * Keeps two lists of item pointers and two temporary marks, and copies them to and from a database
 * table. Init empties the bag, then LoadRow builds an item for each usable row and adds it through
 * PushUnit or PushProp, so loaded data obeys the same capacity rule as any other push. Pushes and
 * pulls change memory alone; the table follows when Save is called. A temporary item sits in its
 * list like the others, and the mark merely points at it.
 */
#include "data/model/Bag.h"

#include <algorithm>
#include <exception>

#include "contracts/IUnit.h"
#include "contracts/IUnitComponent.h"
#include "contracts/IUnitFactory.h"
#include "contracts/Services.h"
#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

// Compares addresses, so two items with the same ID count as different ones.
template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void Recycle(IUnit* unit) {
    if (unit) Services::Get<IUnitFactory>().RecycleUnit(unit);
}

void Recycle(IUnitComponent* prop) {
    if (prop) Services::Get<IUnitFactory>().RecycleComponent(prop);
}

} // namespace

bool Model::Bag::isPushable(bool isContainTempo) const {
    // With a capacity of 10 and 10 items, none temporary, this is true while the strict form below
    // is false: there is still room for one temporary item.
    if (isContainTempo) return Count() <= Capacity() && !Tempo_Unit && !Tempo_UnitComponent;
    return Count() < Capacity();
}

bool Model::Bag::PushUnit(IUnit* aUnit, bool canPushToTempo) {
    if (!aUnit || Contains(own_units, aUnit)) return false;
    if (Count() < Capacity()) {
        aUnit->Hook();
        own_units.push_back(aUnit);
        return true;
    }
    // Count must equal the capacity exactly: the eleventh item is taken as the temporary one, and
    // a twelfth finds Count at 11 and is refused.
    if (!canPushToTempo || Count() != Capacity() || Tempo_Unit) return false;
    aUnit->Hook();
    own_units.push_back(aUnit);
    Tempo_Unit = aUnit;
    return true;
}

bool Model::Bag::PushProp(IUnitComponent* aProp, bool canPushToTempo) {
    if (!aProp || Contains(own_props, aProp)) return false;
    if (Count() < Capacity()) {
        own_props.push_back(aProp);
        return true;
    }
    if (!canPushToTempo || Count() != Capacity() || Tempo_UnitComponent) return false;
    own_props.push_back(aProp);
    Tempo_UnitComponent = aProp;
    return true;
}

void Model::Bag::PullUnit(IUnit* aUnit) {
    auto it = std::find(own_units.begin(), own_units.end(), aUnit);
    if (!aUnit || it == own_units.end()) return;
    own_units.erase(it);
    // The mark is cleared before the unit goes back to its pool, so the bag keeps no pointer to a
    // recycled unit.
    if (Tempo_Unit == aUnit) Tempo_Unit = nullptr;
    Recycle(aUnit);
}

void Model::Bag::PullProp(IUnitComponent* aProp) {
    auto it = std::find(own_props.begin(), own_props.end(), aProp);
    if (!aProp || it == own_props.end()) return;
    // Unlike PullUnit, nothing is recycled here, so a caller that drops the component must return
    // it to the factory itself.
    own_props.erase(it);
    if (Tempo_UnitComponent == aProp) Tempo_UnitComponent = nullptr;
}

void Model::Bag::SetUnitTempo(IUnit* aUnit) {
    if (aUnit && Contains(own_units, aUnit)) Tempo_Unit = aUnit;
}

void Model::Bag::SetPropTempo(IUnitComponent* aProp) {
    if (aProp && Contains(own_props, aProp)) Tempo_UnitComponent = aProp;
}

bool Model::Bag::Have(BagItemType type) const {
    switch (type) {
    case BagItemType::Unit:
        return !own_units.empty();
    case BagItemType::UnitComponent:
        return !own_props.empty();
    }
    return false;
}

bool Model::Bag::Have(const IUnit* aUnit) const { return aUnit && Contains(own_units, aUnit); }

bool Model::Bag::Have(const IUnitComponent* aProp) const { return aProp && Contains(own_props, aProp); }

void Model::Bag::Init() {
    // Emptying first keeps a second Init from adding the saved items on top of those already held.
    Release();
    DataBase& db = Singleton<DataBase>::Dock();
    try {
        if (!db.IsExitTable(TableName)) {
            db.CreateTable(TableName, {"type", "id", "value"}, {"int", "int", "string"});
            return;
        }
        // With 4 units, one of them marked, and 7 components, the eleventh row is a component and
        // its push takes the component slot. These two remember the marked item so that the slots
        // can be set right after the loop.
        IUnit* markedUnit = nullptr;
        IUnitComponent* markedProp = nullptr;
        for (const auto& row : db.SelectFullTableData(TableName)) {
            // A usable row has four cells: the row id, then the type, id and value columns. A
            // shorter row, or one whose numbers do not convert, is logged and skipped without
            // stopping the load.
            auto type = row.size() > 3 ? row[1].ToInt32() : std::nullopt;
            auto id = row.size() > 3 ? row[2].ToInt32() : std::nullopt;
            if (!type || !id) {
                engine::log::Error("Bag: row {} of \"{}\" has no type or id; skipped", row.empty() ? 0 : row[0].integer,
                                   TableName);
                continue;
            }
            LoadRow(row[0].integer, *type, *id, row[3].AsText(), markedUnit, markedProp);
        }
        // The push of an eleventh item filled the temporary slot of its own kind, which
        // may be another kind than the saved one's (the units' rows come first): the
        // item marked in the table is the one temporary item.
        if (markedUnit || markedProp) {
            Tempo_Unit = markedUnit;
            Tempo_UnitComponent = markedUnit ? nullptr : markedProp;
        }
    } catch (const std::exception& e) {
        engine::log::Error("Bag: cannot read \"{}\": {}; the bag starts empty", TableName, e.what());
    }
}

void Model::Bag::LoadRow(std::int64_t rowId, std::int32_t type, std::int32_t id, const std::string& value,
                         IUnit*& markedUnit, IUnitComponent*& markedProp) {
    // "T|" or "B|", then the item's save text, which may hold bars of its own.
    std::size_t bar = value.find('|');
    if (bar == std::string::npos) {
        engine::log::Error("Bag: row {} of \"{}\" holds \"{}\", not a bag value; skipped", rowId, TableName, value);
        return;
    }
    // For "T|5|7" the first bar is at 1, so the item is temporary and its save text is "5|7"; "B|"
    // gives an ordinary item with an empty text.
    bool tempo = value.compare(0, bar, "T") == 0;
    std::string save = value.substr(bar + 1);
    IUnitFactory& factory = Services::Get<IUnitFactory>();

    if (type == UnitRow) {
        UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(id);
        // The unit lookup returns a record by value, so an ID of 0 stands for "not found"; the
        // component lookup below returns a null pointer instead.
        if (vo.ID == 0) {
            engine::log::Error("Bag: row {} of \"{}\" names unit {}, which has no record; skipped", rowId, TableName, id);
            return;
        }
        vo.CombaterIdentity = static_cast<std::int32_t>(Combater::Player);
        IUnit* unit = factory.BuildUnit(vo);
        if (!unit) {
            engine::log::Error("Bag: row {} of \"{}\": unit {} could not be built; skipped", rowId, TableName, id);
            return;
        }
        unit->FromSaveValue(save);
        if (!PushUnit(unit, true)) {
            engine::log::Error("Bag: row {} of \"{}\": unit {} does not fit in the bag; skipped", rowId, TableName, id);
            // A refused unit never became the bag's, so it must go back to the pool here or nobody
            // would return it.
            Recycle(unit);
            return;
        }
        if (tempo) markedUnit = unit;
    } else if (type == ComponentRow) {
        const ComponentVO* vo = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(id);
        if (!vo) {
            engine::log::Error("Bag: row {} of \"{}\" names component {}, which has no record; skipped", rowId,
                               TableName, id);
            return;
        }
        IUnitComponent* prop = factory.BuildComponent(*vo);
        if (!prop) {
            engine::log::Error("Bag: row {} of \"{}\": component {} could not be built; skipped", rowId, TableName, id);
            return;
        }
        if (!PushProp(prop, true)) {
            engine::log::Error("Bag: row {} of \"{}\": component {} does not fit in the bag; skipped", rowId,
                               TableName, id);
            Recycle(prop);
            return;
        }
        if (tempo) markedProp = prop;
    } else {
        engine::log::Error("Bag: row {} of \"{}\" has the type {}, neither a unit ({}) nor a component ({}); skipped",
                           rowId, TableName, type, UnitRow, ComponentRow);
    }
}

void Model::Bag::Save() {
    // Units go in before components, the order in which Init pushes them again. A component has no
    // state of its own to save, so its value ends at the bar.
    std::vector<DataBase::Row> rows;
    rows.reserve(own_units.size() + own_props.size());
    for (IUnit* unit : own_units)
        rows.push_back({UnitRow, unit->VO().ID, (unit == Tempo_Unit ? "T|" : "B|") + unit->ToSaveValue()});
    for (IUnitComponent* prop : own_props)
        rows.push_back({ComponentRow, prop->ID(), prop == Tempo_UnitComponent ? "T|" : "B|"});
    DataBase& db = Singleton<DataBase>::Dock();
    try {
        if (!db.IsExitTable(TableName)) db.CreateTable(TableName, {"type", "id", "value"}, {"int", "int", "string"});
        db.ClearAndInsertBatchValues(TableName, rows);
    } catch (const std::exception& e) {
        engine::log::Error("Bag: cannot save \"{}\": {}", TableName, e.what());
    }
}

void Model::Bag::Release() {
    // The lists are moved to locals and the marks cleared before the first item is recycled, so
    // the bag is already empty whenever the factory is called.
    std::vector<IUnit*> units;
    std::vector<IUnitComponent*> props;
    units.swap(own_units);
    props.swap(own_props);
    Tempo_Unit = nullptr;
    Tempo_UnitComponent = nullptr;
    for (IUnit* unit : units) Recycle(unit);
    for (IUnitComponent* prop : props) Recycle(prop);
}

void Model::Bag::Reset() {
    Release();
    DataBase& db = Singleton<DataBase>::Dock();
    try {
        // Dropping the table also forgets the saved items; the next Init finds it missing and
        // creates an empty one.
        if (db.IsExitTable(TableName)) db.DeleteTable(TableName);
    } catch (const std::exception& e) {
        engine::log::Error("Bag: cannot drop \"{}\": {}", TableName, e.what());
    }
}

} // namespace KV

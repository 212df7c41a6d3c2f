/*
 * Keeps one shared set of texts per map cell, made when the cell gets its first object and dropped
 * with the cell's entry.
 */
#include "battle/map/SettableObjects.h"

namespace KV {

void SettableObjects::AddSetObj(std::int32_t type, std::int32_t id, int i, int j, const std::string& value) {
    std::shared_ptr<SetObjs> objs;
    // An entry that holds a null pointer counts as missing and is removed before the new set goes
    // in.
    if (!SettableUnits.TryGetByTKey(i, j, objs) || !objs) {
        objs = std::make_shared<SetObjs>();
        SettableUnits.TryRemove(i, j);
        SettableUnits.TryAdd(i, j, objs);
    }
    objs->TryAdd(type, id, value);
}

void SettableObjects::RemoveSetObj(std::int32_t type, std::int32_t id, int i, int j) {
    std::shared_ptr<SetObjs> objs;
    if (SettableUnits.TryGetByTKey(i, j, objs) && objs) objs->TryRemove(type, id);
    SettableUnits.TryRemove(i, j);
}

void SettableObjects::ClearSetObjs() {
    // Sets are shared pointers, so emptying them first also empties them for other holders.
    SettableUnits.ForeachValue([](const std::int32_t&, const std::int32_t&, std::shared_ptr<SetObjs>& objs) {
        if (objs) objs->Clear();
    });
    SettableUnits.Clear();
}

} // namespace KV

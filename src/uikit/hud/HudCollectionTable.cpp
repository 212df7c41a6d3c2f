#include "uikit/hud/HudCollectionTable.h"

#include <algorithm>

namespace KV {
namespace {

// Set once the table is gone at exit, so that a collection that outlives it (a hub
// left standing) does not reach into it.
bool tableGone = false;

struct TableHolder {
    std::vector<std::pair<std::type_index, IHudCollection*>> entries;
    ~TableHolder() { tableGone = true; }
};

std::vector<std::pair<std::type_index, IHudCollection*>>& Table() {
    static TableHolder table;
    return table.entries;
}

} // namespace

void HudCollectionTable::Add(std::type_index type, IHudCollection* collection) {
    if (!collection || Find(type)) return;
    Table().emplace_back(type, collection);
}

void HudCollectionTable::Remove(IHudCollection* collection) {
    if (tableGone) return;
    std::erase_if(Table(), [collection](const auto& e) { return e.second == collection; });
}

std::vector<IHudCollection*> HudCollectionTable::All() {
    std::vector<IHudCollection*> out;
    for (const auto& e : Table()) out.push_back(e.second);
    return out;
}

IHudCollection* HudCollectionTable::Find(std::type_index type) {
    for (const auto& e : Table())
        if (e.first == type) return e.second;
    return nullptr;
}

void HudCollectionTable::Clear() { Table().clear(); }

} // namespace KV

/*
 * Keeps one process-wide list of collections keyed by type, in the order they were added. It
 * stores plain pointers and deletes none of them.
 */
#include "ui/framework/hud/HudCollectionTable.h"

#include <algorithm>

namespace KV {
namespace {

std::vector<std::pair<std::type_index, IHudCollection*>>& Table() {
    static std::vector<std::pair<std::type_index, IHudCollection*>> table;
    return table;
}

} // namespace

void HudCollectionTable::Add(std::type_index type, IHudCollection* collection) {
    // The first collection added for a type stays; later ones are ignored.
    if (!collection || Find(type)) return;
    Table().emplace_back(type, collection);
}

void HudCollectionTable::Remove(IHudCollection* collection) {
    // Matches by pointer, so a collection added under two types loses both entries.
    std::erase_if(Table(), [collection](const auto& e) { return e.second == collection; });
}

std::vector<IHudCollection*> HudCollectionTable::All() {
    std::vector<IHudCollection*> out;
    for (const auto& e : Table()) out.push_back(e.second);
    // A copy, so callers may add or remove entries while looping.
    return out;
}

IHudCollection* HudCollectionTable::Find(std::type_index type) {
    for (const auto& e : Table())
        if (e.first == type) return e.second;
    return nullptr;
}

void HudCollectionTable::Clear() { Table().clear(); }

} // namespace KV

/*
 * Keeps the registered page classes in one list for the whole process and searches it from front
 * to back, by type or by name. Lookups hand out pointers into that list, so a later registration
 * or a reset can leave them dangling.
 */
#include "uikit/page/WQUIPageRegistry.h"

#include <algorithm>

namespace KV {
namespace {

std::vector<WQUIPageRegistry::Entry>& Entries() {
    static std::vector<WQUIPageRegistry::Entry> entries;
    return entries;
}

} // namespace

void WQUIPageRegistry::Add(Entry entry) {
    if (Find(entry.type)) return;
    Entries().push_back(std::move(entry));
}

const WQUIPageRegistry::Entry* WQUIPageRegistry::Find(std::type_index type) {
    for (const Entry& e : Entries())
        if (e.type == type) return &e;
    return nullptr;
}

const WQUIPageRegistry::Entry* WQUIPageRegistry::Find(std::string_view className) {
    for (const Entry& e : Entries())
        if (e.name == className) return &e;
    return nullptr;
}

std::vector<std::type_index> WQUIPageRegistry::PreloadTypes() {
    std::vector<const Entry*> marked;
    for (const Entry& e : Entries())
        if (e.preload) marked.push_back(&e);
    // Sorting by name makes the preload order independent of the order in which the screens
    // registered.
    std::sort(marked.begin(), marked.end(), [](const Entry* a, const Entry* b) { return a->name < b->name; });
    std::vector<std::type_index> out;
    for (const Entry* e : marked) out.push_back(e->type);
    return out;
}

std::size_t WQUIPageRegistry::Count() { return Entries().size(); }

void WQUIPageRegistry::Reset() { Entries().clear(); }

} // namespace KV

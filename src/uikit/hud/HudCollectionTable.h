#pragma once
#include <typeindex>
#include <utility>
#include <vector>

#include "uikit/hud/IHudCollection.h"

namespace KV {

// The HUD front's table of collections by component kind, in registration order.
// A collection leaves it when it goes away, so the table never holds a dead one.
struct HudCollectionTable {
    // Adds the pair unless the kind is already there.
    static void Add(std::type_index type, IHudCollection* collection);
    static void Remove(IHudCollection* collection);
    static std::vector<IHudCollection*> All();
    static IHudCollection* Find(std::type_index type);
    static void Clear();
};

} // namespace KV

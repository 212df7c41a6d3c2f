#pragma once
#include <utility>

#include "core/collections/ListMultiMap.h"
#include "core/collections/OrderedMap.h"

namespace KV {

// Key -> list of values, keys visited in the order they were added.
template <typename T, typename K>
class UnOrderMultiMap : public ListMultiMap<OrderedMap<T, std::shared_ptr<std::vector<K>>>, T, K> {
public:
    using ListPtr = std::shared_ptr<std::vector<K>>;

    // The first key with its list, or a default pair when empty.
    std::pair<T, ListPtr> First() const {
        if (this->dictionary.empty()) return {};
        return *this->dictionary.begin();
    }
    // Parks every list (up to the bound), then empties the map.
    void Clear() {
        for (auto& [t, list] : this->dictionary) this->RecycleList(list);
        this->dictionary.clear();
    }
};

} // namespace KV

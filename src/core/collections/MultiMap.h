#pragma once
#include <map>

#include "core/collections/ListMultiMap.h"

namespace KV {

// Key -> list of values, keys visited in ascending order.
template <typename T, typename K>
class MultiMap : public ListMultiMap<std::map<T, std::shared_ptr<std::vector<K>>>, T, K> {
public:
    // Drops the lists without parking them.
    void Clear() { this->dictionary.clear(); }
};

} // namespace KV

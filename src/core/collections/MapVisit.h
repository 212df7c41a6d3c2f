#pragma once
#include <stdexcept>
#include <type_traits>

namespace KV {

// Raised when a map is changed (an entry added or removed) while a visit walks it.
class CollectionModifiedError : public std::logic_error {
public:
    CollectionModifiedError() : std::logic_error("Collection was modified; enumeration operation may not execute.") {}
};

// Walks an OrderedMap in order, calling `visit(key, value)` for every entry. A visitor
// that returns bool stops the walk by answering true; the result tells whether it did.
// A change of the map during the walk stops it with CollectionModifiedError.
template <typename Map, typename F>
bool VisitMap(Map& map, F&& visit) {
    const auto version = map.Version();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if constexpr (std::is_same_v<decltype(visit(it->first, it->second)), bool>) {
            bool stop = visit(it->first, it->second);
            if (map.Version() != version) throw CollectionModifiedError();
            if (stop) return true;
        } else {
            visit(it->first, it->second);
            if (map.Version() != version) throw CollectionModifiedError();
        }
    }
    return false;
}

} // namespace KV

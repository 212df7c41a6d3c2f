#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/collections/TripleDictionary.h"

namespace KV {

// The settable objects of the map's cells: per cell (x, y), (type, id) -> text.
class SettableObjects {
public:
    // Settable objects of one cell: (type, id) -> text.
    using SetObjs = TripleDictionary<std::int32_t, std::int32_t, std::string>;

    void AddSetObj(std::int32_t type, std::int32_t id, int i, int j, const std::string& value);
    void RemoveSetObj(std::int32_t type, std::int32_t id, int i, int j);
    void ClearSetObjs();

    TripleDictionary<std::int32_t, std::int32_t, std::shared_ptr<SetObjs>> SettableUnits;
};

} // namespace KV

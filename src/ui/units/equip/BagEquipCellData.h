#pragma once
#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
} // namespace engine

namespace KV {

// One item of the equipment bag's grid: its unique id, its position and two flags.
struct BagEquipCellData {
    std::uint64_t EquipInstanceID = 0;
    int Index = 0;
    bool IsSelected = false;
    bool IsActivated = false;
};

// A click on a cell and the drawing of a cell; the data is null for a cell beyond
// the end of the list.
using BagClickDelegate = std::function<void(BagEquipCellData* data, engine::GameObject* cell)>;
using BagRefreshDelegate = std::function<void(BagEquipCellData* data, engine::GameObject* cell)>;

} // namespace KV

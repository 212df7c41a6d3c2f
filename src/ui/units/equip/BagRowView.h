#pragma once
#include <map>
#include <memory>
#include <utility>

#include "engine/scene/Ref.h"
#include "engine/ui/VirtualList.h"
#include "ui/units/equip/BagEquipCellData.h"

namespace engine {
class GameObject;
} // namespace engine

namespace KV {

// A row of the equipment bag's grid: children 0 to 3 of the row are its cell objects,
// whose child 0 holds the drawn content with the click target "Face".
class BagRowView : public engine::ComponentOf<BagRowView, engine::VirtualListCell> {
public:
    using Records = std::vector<std::shared_ptr<BagEquipCellData>>;
    struct Entry {
        std::shared_ptr<BagEquipCellData> data;
        engine::Ref<engine::GameObject> cell;
    };

    int rowCount = 4;

    // Binds the row to the records from `startingIndex` on and draws its cells.
    void SetData(const Records& data, int startingIndex, BagClickDelegate selectedDelegate,
                 BagRefreshDelegate refreshEvent);
    // The cell object showing the record's item, or null.
    engine::GameObject* GetCellByData(const BagEquipCellData& bagEquipCellData) const;
    // The click of a cell's "Face".
    void OnInterActive(engine::GameObject* go);
    void RefreshCellView() override;

    const std::map<int, Entry>& views() const { return views_; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unbind();

    std::map<int, Entry> views_;
    BagClickDelegate ClickEvent;
    BagRefreshDelegate RefreshEvent;
};

} // namespace KV

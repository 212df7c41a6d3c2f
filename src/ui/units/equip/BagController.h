#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/VirtualList.h"
#include "ui/units/equip/BagEquipCellData.h"

namespace KV {

class BagRowView;
struct EquipObj;

// The data source of the equipment bag's grid: one record per item, cut into rows of
// four. It hands each row view its records with the bag's click and cell-drawing
// callbacks, keeps an active flag per record from the bag's filter, and redraws
// single cells in sight when a flag or a selection changes.
class BagController : public engine::IVirtualListSource {
public:
    using ClickDelegate = BagClickDelegate;
    using RefreshDelegate = BagRefreshDelegate;
    using Filter = std::function<bool(const EquipObj&)>;
    using Condition = std::function<bool(const BagEquipCellData&)>;
    using Records = std::vector<std::shared_ptr<BagEquipCellData>>;

    static constexpr float RowHeight = 150.f;

    // Serves `scroller` with rows made from `equipCellPrefab` (the row template).
    BagController(engine::VirtualList* scroller, BagRowView* equipCellPrefab);
    ~BagController() override;
    BagController(const BagController&) = delete;
    BagController& operator=(const BagController&) = delete;

    // Takes new records and callbacks, reloads the list from the top and marks the
    // records by the filter.
    void LoadData(const std::vector<BagEquipCellData>& datas, ClickDelegate clickDelegate,
                  RefreshDelegate refreshDelegate, Filter activeFitCondition);
    // Recomputes the active flags; redraws the changed cells in sight.
    void ActiveFit();
    // The first record meeting the condition, or null.
    BagEquipCellData* FindData(const Condition& condition) const;
    // Redraws the cells in sight of every record meeting the condition.
    void RefreshData(const Condition& condition);
    // Empties the list and drops the callbacks and the filter.
    void Clear();

    int GetNumberOfCells(engine::VirtualList& list) override;
    float GetCellViewSize(engine::VirtualList& list, int dataIndex) override;
    engine::VirtualListCell* GetCellView(engine::VirtualList& list, int dataIndex, int cellIndex) override;

    const Records& data() const { return data_; }
    int numberOfCellsPerRow = 4;

private:
    void RedrawCell(std::size_t index);

    Records data_;
    engine::Ref<engine::VirtualList> scroller_;
    engine::Ref<BagRowView> equipCellPrefab_;
    RefreshDelegate RefreshSelectedView;
    ClickDelegate CellViewSelectedView;
    Filter ActiveFitCondition;
};

} // namespace KV

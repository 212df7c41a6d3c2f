/*
 * Feeds a virtual list with the equipment bag, several records to a row. LoadData copies the
 * records, stores the callbacks and reloads the list, which then asks back for row count, height
 * and views. ActiveFit and RefreshData later redraw single cells through RedrawCell, without a
 * reload. A record's index in data_ decides its row, so both directions must use
 * numberOfCellsPerRow.
 */
#include "ui/units/equip/BagController.h"

#include <string>

#include "core/hub/SingletonHub.h"
#include "engine/scene/GameObject.h"
#include "progression/levels/EquipSystem.h"
#include "ui/units/equip/BagRowView.h"

namespace KV {

BagController::BagController(engine::VirtualList* scroller, BagRowView* equipCellPrefab)
    : scroller_(scroller), equipCellPrefab_(equipCellPrefab) {
    if (scroller) scroller->SetSource(this);
}

BagController::~BagController() {
    // Detaches only while this controller is still the source, so one that has since taken over
    // the list isn't cut off.
    if (engine::VirtualList* list = scroller_.get(); list && list->source() == this) list->SetSource(nullptr);
}

void BagController::LoadData(const std::vector<BagEquipCellData>& datas, ClickDelegate clickDelegate,
                             RefreshDelegate refreshDelegate, Filter activeFitCondition) {
    // The callbacks are set before ReloadData because GetCellView hands them to the rows it fills.
    RefreshSelectedView = std::move(refreshDelegate);
    CellViewSelectedView = std::move(clickDelegate);
    ActiveFitCondition = std::move(activeFitCondition);
    Records records;
    records.reserve(datas.size());
    for (const BagEquipCellData& d : datas) records.push_back(std::make_shared<BagEquipCellData>(d));
    data_ = std::move(records);
    if (engine::VirtualList* list = scroller_.get()) list->ReloadData(0.f);
    ActiveFit();
}

// Runs the filter over the records and redraws just those whose state flips. A record whose item
// EquipSystem no longer finds counts as inactive.
void BagController::ActiveFit() {
    if (!ActiveFitCondition) return;
    const EquipSystem& equips = Singleton<EquipSystem>::Dock();
    const Filter filter = ActiveFitCondition;
    for (std::size_t i = 0; i < data_.size(); ++i) {
        BagEquipCellData& record = *data_[i];
        const EquipSystem::Item item = equips.GetWeapon(record.EquipInstanceID);
        const bool active = item && filter(*item);
        if (active == record.IsActivated) continue;
        record.IsActivated = active;
        RedrawCell(i);
    }
}

// The pointer stays owned by data_, so the next LoadData can invalidate it.
BagEquipCellData* BagController::FindData(const Condition& condition) const {
    if (!condition) return nullptr;
    for (const auto& record : data_)
        if (condition(*record)) return record.get();
    return nullptr;
}

void BagController::RefreshData(const Condition& condition) {
    if (!condition) return;
    for (std::size_t i = 0; i < data_.size(); ++i)
        if (condition(*data_[i])) RedrawCell(i);
}

void BagController::Clear() {
    if (engine::VirtualList* list = scroller_.get()) list->ClearAll();
    RefreshSelectedView = nullptr;
    CellViewSelectedView = nullptr;
    ActiveFitCondition = nullptr;
}

int BagController::GetNumberOfCells(engine::VirtualList&) {
    const int count = static_cast<int>(data_.size());
    // Rounds up so that a partly filled last row counts: at 4 per row, 9 records give 12 / 4 = 3
    // rows, and none give 3 / 4 = 0.
    return (count + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

float BagController::GetCellViewSize(engine::VirtualList&, int) { return RowHeight; }

engine::VirtualListCell* BagController::GetCellView(engine::VirtualList& list, int dataIndex, int) {
    BagRowView* prefab = equipCellPrefab_.get();
    if (!prefab) return nullptr;
    auto* row = dynamic_cast<BagRowView*>(list.GetCellView(*prefab));
    if (!row) return nullptr;
    const int start = dataIndex * numberOfCellsPerRow;
    row->gameObject().SetName("Cell " + std::to_string(start) + " to " + std::to_string(start + 3));
    row->SetData(data_, start, CellViewSelectedView, RefreshSelectedView);
    return row;
}

void BagController::RedrawCell(std::size_t index) {
    engine::VirtualList* list = scroller_.get();
    if (!list || !RefreshSelectedView) return;
    auto* row = dynamic_cast<BagRowView*>(list->GetCellViewAtDataIndex(static_cast<int>(index) / numberOfCellsPerRow));
    // No row view for this index means there is nothing to redraw; GetCellView fills the row from
    // data_ when the list asks for it.
    if (!row) return;
    if (engine::GameObject* cell = row->GetCellByData(*data_[index])) RefreshSelectedView(data_[index].get(), cell);
}

} // namespace KV
